#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analytics/trackers/analytics_core_names.h"
#include "defs/records/booster_type.h"
#include "defs/records/resource_type.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

struct BoosterDef;

/// The tally of the picture being painted: cleared when it starts, and reported in its LevelEnd event. A `fallback`
/// stands for a statistic that has no value yet.
namespace AnalyticsCoreCollector {

/// Forgets all but the last value of the heat meter.
void Clear();

int FailScreenCount();
void IncreaseFailScreenCount();

int GetStat(const std::string& name, int fallback = 0);
void SetStat(const std::string& name, int value);
void IncreaseStat(const std::string& name, int amount = 1, int fallback = 0);
void SetFloatStat(const std::string& name, float value);
void IncreaseFloatStat(const std::string& name, float amount, float fallback = 0);
void SetFloatStatMin(const std::string& name, float value);
void SetFloatStatMax(const std::string& name, float value);
/// The counts and then the floats, each in the order of their first use.
std::vector<std::pair<std::string, std::string>> DumpStats();

float LastHeatmeter();
float SetLastHeatmeter(float value);
/// One frame of the heat meter: counts each entry into a band of `fraction`, and the seconds spent in it.
void TickHeatmeter(float value, float fraction, float duration);

void RegisterSpent(const std::string& id, int amount);
void RegisterEarn(const std::string& id, int amount);
void RegisterResourceSpent(ResourceType type, int amount);
void RegisterResourceEarn(ResourceType type, int amount);
int GetSpentResource(ResourceType type, int fallback = 0);
/// Money is counted in whole hundredths.
void RegisterRealSpent(double money);
void RegisterBombSpent();
void RegisterBombEarn();
void RegisterBoosterSpent(const BoosterDef& booster, int amount);
void RegisterBoosterEarn(BoosterType type, int amount);
/// The names under which a resource and a booster are counted.
std::string IdOf(ResourceType type);
std::string IdOf(BoosterType type);

} // namespace AnalyticsCoreCollector
} // namespace TansyBrook
