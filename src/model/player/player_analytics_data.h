#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

struct FunnelProgressSave {
    std::string FunnelId;
    int Index = 0;
    std::optional<std::vector<int>> SentIndexes;
};

struct KeyValueSave {
    std::string Key;
    std::string Value;
};

/// A list is absent rather than empty.
struct PlayerAnalyticsSave {
    std::optional<std::vector<std::string>> AchievedDayTargets;
    std::optional<std::vector<FunnelProgressSave>> FunnelProgress;
    std::optional<std::vector<KeyValueSave>> KeyValues;
};

/// What analytics must remember about the player, here and on other devices.
class PlayerAnalyticsData : public virtual Object {
public:
    std::string GetKeyValue(const std::string& key, std::string fallback = {}) const;
    void SetKeyValue(const std::string& key, std::string value) { KeyValues.Set(key, std::move(value)); }
    /// The fallback also stands for a value that is no integer.
    int GetIntKeyValue(const std::string& key, int fallback = 0) const;
    void SetIntKeyValue(const std::string& key, int value) { SetKeyValue(key, std::to_string(value)); }
    void IncreaseIntKeyValue(const std::string& key, int increment = 1, int fallback = 0);

    void AddAchievedDayTarget(std::string id) { AchievedDayTargets.push_back(std::move(id)); }
    bool IsDayTargetAchieved(const std::string& id) const;

    bool WasFunnelIndexSent(const std::string& funnelId, int index) const;
    void AddSentFunnelIndex(const std::string& funnelId, int index);
    std::optional<int> GetFunnelProgress(const std::string& funnelId) const;

    /// None while there is nothing to remember.
    std::optional<PlayerAnalyticsSave> Save() const;
    void Restore(const std::optional<PlayerAnalyticsSave>& save);

    std::vector<std::string> AchievedDayTargets;
    /// The highest step reported of each funnel.
    OrderedMap<std::string, int> FunnelProgress;
    /// The steps reported of funnels that go in any order; saved only beside the funnel's progress.
    OrderedMap<std::string, std::vector<int>> SentIndexes;
    /// Values that are sent with every event.
    OrderedMap<std::string, std::string> KeyValues;
};

} // namespace TansyBrook
