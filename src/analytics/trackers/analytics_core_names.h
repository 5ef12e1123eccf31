/*
 * Keys for counting what happens in one picture, shared by the code that writes a statistic and
 * the code that reads it. Each constant is a plain character array that becomes a std::string when
 * passed to calls such as IncreaseStat or GetStat. Statistics are found by that text alone, so
 * both sides must use the same constant, and changing a text changes the name the statistic is
 * kept under.
 */
#pragma once

/// The names of the statistics that every picture may have. A feature may count under others of its own.
namespace TansyBrook::AnalyticsCoreNames {

// A constant and its text may differ, as with OneTap and "1tap", so search for both when tracing a
// statistic.
inline constexpr char PixelsColoredOneTap[] = "pixels_colored_1tap";
inline constexpr char PixelsColoredHoldDrag[] = "pixels_colored_tap_hold_drag";
inline constexpr char PixelsColoredBrush[] = "pixels_colored_brush";
inline constexpr char PixelsColoredSearch[] = "pixels_colored_search";
inline constexpr char PixelsColoredRockets[] = "pixels_colored_rockets";
inline constexpr char PixelsColoredTotal[] = "pixels_colored_total";
inline constexpr char PixelsMisclicked[] = "pixels_misclicked";

inline constexpr char HeatmeterAttemptStart[] = "heatmeter_attempt_start";
inline constexpr char HeatmeterAttemptEnd[] = "heatmeter_attempt_end";
inline constexpr char HeatmeterMinValue[] = "heatmeter_min_value";
inline constexpr char HeatmeterMaxValue[] = "heatmeter_max_value";
inline constexpr char HeatmeterPassed05Times[] = "heatmeter_passed05_times";
inline constexpr char HeatmeterPassed25Times[] = "heatmeter_passed25_times";
inline constexpr char HeatmeterPassed50Times[] = "heatmeter_passed50_times";
inline constexpr char HeatmeterPassed75Times[] = "heatmeter_passed75_times";
inline constexpr char HeatmeterPassed95Times[] = "heatmeter_passed95_times";
// The number in these constants is the upper edge of a band, while the text gives both edges:
// Heatmeter25Time is "05_25". Six bands stand beside five "passed" counts, since the last band
// ends at 99.
inline constexpr char Heatmeter05Time[] = "heatmeter_00_05_time";
inline constexpr char Heatmeter25Time[] = "heatmeter_05_25_time";
inline constexpr char Heatmeter50Time[] = "heatmeter_25_50_time";
inline constexpr char Heatmeter75Time[] = "heatmeter_50_75_time";
inline constexpr char Heatmeter95Time[] = "heatmeter_75_95_time";
inline constexpr char Heatmeter99Time[] = "heatmeter_95_99_time";

inline constexpr char FailShowedTimes[] = "fail_screen_show";
inline constexpr char FailAdViewClick[] = "fail_screen_ad_view_click";
inline constexpr char FailAdViewFinished[] = "fail_screen_ad_view_finished";
// Use or buy, brush or search, after an ad or after a purchase: the three choices give eight keys,
// so one more booster would take four.
inline constexpr char FailUseBrushAfterAd[] = "fail_screen_use_booster_brush_after_ad_attempt";
inline constexpr char FailUseSearchAfterAd[] = "fail_screen_use_booster_search_after_ad_attempt";
inline constexpr char FailBuyBrushAfterAd[] = "fail_screen_buy_booster_brush_after_ad_attempt";
inline constexpr char FailBuySearchAfterAd[] = "fail_screen_buy_booster_search_after_ad_attempt";
inline constexpr char FailBuyAttemptView[] = "fail_screen_buy_attempt_view";
inline constexpr char FailBuyAttemptClick[] = "fail_screen_buy_attempt_click";
inline constexpr char FailUseBrushAfterBuy[] = "fail_screen_use_booster_brush_after_buy_attempt";
inline constexpr char FailUseSearchAfterBuy[] = "fail_screen_use_booster_search_after_buy_attempt";
inline constexpr char FailBuyBrushAfterBuy[] = "fail_screen_buy_booster_brush_after_buy_attempt";
inline constexpr char FailBuySearchAfterBuy[] = "fail_screen_buy_booster_search_after_buy_attempt";

} // namespace TansyBrook::AnalyticsCoreNames
