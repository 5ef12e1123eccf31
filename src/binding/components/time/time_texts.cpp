/*
 * Builds the short texts that the time bindings show, taking the unit words from the localization
 * service at each call. Both functions pick units by size and share one table of keys.
 */
#include "binding/components/time/time_texts.h"

#include <array>

#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE_ENUM(ComplexTimeFormat, DHM_HMS_MS_S, DH_HM_MS_S);
DESCRIBE_ENUM(TimeFormat, DH_HHMMSS, DHMM_HHMMSS);

namespace {

// Ordered from the largest unit to the smallest, matching the amounts in FormatComplexTime, which
// reads both by one index.
constexpr std::array UnitKeys = {"ui.common.days.short", "ui.common.hours.short", "ui.common.minutes.short",
                                 "ui.common.seconds.short"};

} // namespace

std::string FormatComplexTime(TimeSpan span, ComplexTimeFormat format, const ILocalizationService& localization) {
    const std::array amounts = {span.Days(), span.Hours(), span.Minutes(), std::abs(span.Seconds())};
    const size_t mostUnits = format == ComplexTimeFormat::DHM_HMS_MS_S ? 3 : 2;

    std::vector<std::string> parts;
    for (size_t unit = 0; unit < amounts.size() && parts.size() < mostUnits; ++unit) {
        // Zero units are skipped only until a larger one is shown. With two units, 1 day 0 hours 5
        // minutes gives 1 and 0 and drops the minutes; a zero span still shows 0 seconds.
        if (amounts[unit] > 0 || !parts.empty() || unit + 1 == amounts.size())
            parts.push_back(std::to_string(amounts[unit]) + localization.Localize(UnitKeys[unit]));
    }
    return "<b>" + Join(parts, " ") + "</b>";
}

std::string FormatTimeSpan(TimeSpan span, TimeFormat format, const ILocalizationService& localization) {
    if (span.Days() < 1)
        return span.ToString("hh':'mm':'ss");
    std::string text = std::to_string(span.Days()) + localization.Localize(UnitKeys[0]) + " " +
                       std::to_string(span.Hours()) + localization.Localize(UnitKeys[1]);
    if (format == TimeFormat::DHMM_HHMMSS)
        text += " " + span.ToString("mm") + localization.Localize(UnitKeys[2]);
    return text;
}

} // namespace TansyBrook
