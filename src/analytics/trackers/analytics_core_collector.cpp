/*
 * Collects named counters, float values and amounts spent and earned into one shared tally, which
 * these free functions read and change. Callers report events as they happen, DumpStats turns the
 * counters into text, and Clear starts a new tally. Booster calls also read counters set earlier,
 * so the fail screen's clicks must be recorded before the boosters they lead to.
 */
#include "analytics/trackers/analytics_core_collector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "defs/records/booster_def.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/format.h"
#include "runtime/types/registry.h"
#include "runtime/values/numbers.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook::AnalyticsCoreCollector {
namespace {

using namespace AnalyticsCoreNames;

/// A band of the heat meter, from the end of the one before it to just below `Max`.
struct HeatInterval {
    float Max;
    // Null in the lowest band, since entering it isn't counted.
    const char* TimesKey;
    const char* DurationKey;
};

// The search in TickHeatmeter needs ascending limits. The infinite last one means that every
// finite fraction finds a band.
constexpr std::array<HeatInterval, 6> HeatIntervals{{
    {0.05f, nullptr, Heatmeter05Time},
    {0.25f, HeatmeterPassed05Times, Heatmeter25Time},
    {0.5f, HeatmeterPassed25Times, Heatmeter50Time},
    {0.75f, HeatmeterPassed50Times, Heatmeter75Time},
    {0.95f, HeatmeterPassed75Times, Heatmeter95Time},
    {std::numeric_limits<float>::infinity(), HeatmeterPassed95Times, Heatmeter99Time},
}};

struct CoreTally {
    int FailScreenCount = 0;
    OrderedMap<std::string, int> Stats;
    OrderedMap<std::string, float> FloatStats;
    OrderedMap<std::string, int> Spent;
    OrderedMap<std::string, int> Earned;
    // Points into the constant table above, so it stays valid when the tally is copied or
    // replaced. Null until the first tick.
    const HeatInterval* PrevHeatInterval = nullptr;
    float LastHeatmeter = 0;
};

CoreTally& Tally() {
    return GameLocal<CoreTally>();
}

/// Counts a booster under the way in which the player went on after failing, if they did.
void CountAfterFail(int amount, const char* afterBuy, const char* afterAd) {
    // A purchase takes precedence if both counters are set. With neither, nothing is counted.
    if (GetStat(FailBuyAttemptClick) > 0)
        IncreaseStat(afterBuy, amount);
    else if (GetStat(FailAdViewFinished) > 0)
        IncreaseStat(afterAd, amount);
}

} // namespace

// The suffix keeps resources and boosters apart, as both share the Spent and Earned maps.
std::string IdOf(ResourceType type) {
    return EnumName(type) + "Resource";
}

std::string IdOf(BoosterType type) {
    return EnumName(type) + "Booster";
}

// The last heat value outlives the reset, but the previous band doesn't, so the next tick counts
// as entering its band anew.
void Clear() {
    const float lastHeatmeter = LastHeatmeter();
    Tally() = {};
    SetLastHeatmeter(lastHeatmeter);
}

int FailScreenCount() {
    return Tally().FailScreenCount;
}

void IncreaseFailScreenCount() {
    ++Tally().FailScreenCount;
}

int GetStat(const std::string& name, int fallback) {
    return Tally().Stats.GetOr(name, fallback);
}

void SetStat(const std::string& name, int value) {
    Tally().Stats.Set(name, value);
}

void IncreaseStat(const std::string& name, int amount, int fallback) {
    SetStat(name, GetStat(name, fallback) + amount);
}

void SetFloatStat(const std::string& name, float value) {
    Tally().FloatStats.Set(name, value);
}

void IncreaseFloatStat(const std::string& name, float amount, float fallback) {
    SetFloatStat(name, Tally().FloatStats.GetOr(name, fallback) + amount);
}

// The new value doubles as the fallback, so the first call stores it as it is. A fallback of 0
// would hide any minimum above 0.
void SetFloatStatMin(const std::string& name, float value) {
    SetFloatStat(name, std::min(Tally().FloatStats.GetOr(name, value), value));
}

void SetFloatStatMax(const std::string& name, float value) {
    SetFloatStat(name, std::max(Tally().FloatStats.GetOr(name, value), value));
}

// Whole numbers come first, then floats. The spent and earned amounts, the fail screen count and
// the last heat value aren't included.
std::vector<std::pair<std::string, std::string>> DumpStats() {
    std::vector<std::pair<std::string, std::string>> dump;
    for (const auto& [name, count] : Tally().Stats)
        dump.emplace_back(name, FormatValue(count));
    for (const auto& [name, value] : Tally().FloatStats)
        dump.emplace_back(name, FormatValue(value));
    return dump;
}

float LastHeatmeter() {
    return Tally().LastHeatmeter;
}

float SetLastHeatmeter(float value) {
    return Tally().LastHeatmeter = value;
}

// The band is chosen by fraction, while value is only stored for LastHeatmeter. A fraction that
// isn't finite, such as 0 divided by 0, skips the whole tick, its duration included.
void TickHeatmeter(float value, float fraction, float duration) {
    if (!std::isfinite(fraction))
        return;
    // Finds the first limit strictly above the fraction, so exactly 0.25 already belongs to the
    // band that ends at 0.5.
    const HeatInterval* interval = &*std::ranges::upper_bound(HeatIntervals, fraction, {}, &HeatInterval::Max);
    const HeatInterval* previous = std::exchange(Tally().PrevHeatInterval, interval);
    // Only the band arrived at is counted: going from 0.04 to 0.3 raises HeatmeterPassed25Times
    // and leaves HeatmeterPassed05Times alone.
    if (interval != previous && interval->TimesKey)
        IncreaseStat(interval->TimesKey);
    // The time goes to the band of the previous tick, where the span began; in that example it is
    // added to Heatmeter05Time. The first tick has no previous band and uses its own.
    IncreaseFloatStat((previous ? previous : interval)->DurationKey, duration);
    SetLastHeatmeter(value);
}

void RegisterSpent(const std::string& id, int amount) {
    Tally().Spent[id] += amount;
}

void RegisterEarn(const std::string& id, int amount) {
    Tally().Earned[id] += amount;
}

void RegisterResourceSpent(ResourceType type, int amount) {
    RegisterSpent(IdOf(type), amount);
}

void RegisterResourceEarn(ResourceType type, int amount) {
    RegisterEarn(IdOf(type), amount);
}

int GetSpentResource(ResourceType type, int fallback) {
    return Tally().Spent.GetOr(IdOf(type), fallback);
}

// The sum is kept in hundredths, so 19.99 is added as 1999.
void RegisterRealSpent(double money) {
    // Rounded first, or 19.99 would be cut to 1998 for its binary error.
    RegisterSpent("Real", SaturatingCast<int>(RoundHalfToEven(money * 100, 4)));
}

void RegisterBombSpent() {
    RegisterSpent("BombBonus", 1);
}

void RegisterBombEarn() {
    RegisterEarn("BombBonus", 1);
}

// Besides the total, search and brush boosters are counted by how the player got past the fail
// screen. Other types only reach the total.
void RegisterBoosterSpent(const BoosterDef& booster, int amount) {
    RegisterSpent(IdOf(booster.Type), amount);
    if (booster.Type == BoosterType::Search)
        CountAfterFail(amount, FailUseSearchAfterBuy, FailUseSearchAfterAd);
    else if (booster.Type == BoosterType::Brush)
        CountAfterFail(amount, FailUseBrushAfterBuy, FailUseBrushAfterAd);
}

// The counterpart for boosters gained, with the same rule but separate counters.
void RegisterBoosterEarn(BoosterType type, int amount) {
    RegisterEarn(IdOf(type), amount);
    if (type == BoosterType::Search)
        CountAfterFail(amount, FailBuySearchAfterBuy, FailBuySearchAfterAd);
    else if (type == BoosterType::Brush)
        CountAfterFail(amount, FailBuyBrushAfterBuy, FailBuyBrushAfterAd);
}

} // namespace TansyBrook::AnalyticsCoreCollector
