/*
 * Keeps what analytics has already reported and turns it into a compact save. Lookups fall back to
 * a default or to none when a key is unknown. Save joins the two funnel maps into one record per
 * funnel, and Restore splits them again.
 */
#include "model/player/player_analytics_data.h"

#include <algorithm>

#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

// Gives the lists of a save their absent form: an empty list becomes nullopt, any other is moved
// in whole.
template <class T>
std::optional<std::vector<T>> UnlessEmpty(std::vector<T> list) {
    return list.empty() ? std::nullopt : std::optional(std::move(list));
}

} // namespace

DESCRIBE(FunnelProgressSave) {
    FIELD(FunnelId);
    FIELD(Index);
    FIELD(SentIndexes);
}

DESCRIBE(KeyValueSave) {
    FIELD(Key);
    FIELD(Value);
}

DESCRIBE(PlayerAnalyticsSave) {
    FIELD(AchievedDayTargets);
    FIELD(FunnelProgress);
    FIELD(KeyValues);
}

std::string PlayerAnalyticsData::GetKeyValue(const std::string& key, std::string fallback) const {
    return KeyValues.GetOr(key, std::move(fallback));
}

int PlayerAnalyticsData::GetIntKeyValue(const std::string& key, int fallback) const {
    // A missing key reads as an empty string, which does not parse either, so both cases end at
    // the fallback.
    return TryParse<int>(GetKeyValue(key)).value_or(fallback);
}

void PlayerAnalyticsData::IncreaseIntKeyValue(const std::string& key, int increment, int fallback) {
    // With the defaults, a stored "5" becomes "6", and a missing or unreadable value becomes "1".
    // The sum saturates, so a huge counter stays at its limit instead of wrapping round.
    SetIntKeyValue(key, SaturatingAdd(GetIntKeyValue(key, fallback), increment));
}

bool PlayerAnalyticsData::IsDayTargetAchieved(const std::string& id) const {
    return std::ranges::count(AchievedDayTargets, id) > 0;
}

bool PlayerAnalyticsData::WasFunnelIndexSent(const std::string& funnelId, int index) const {
    const std::vector<int>* sent = SentIndexes.Find(funnelId);
    return sent && std::ranges::count(*sent, index) > 0;
}

void PlayerAnalyticsData::AddSentFunnelIndex(const std::string& funnelId, int index) {
    // Keeps each index once per funnel, however often it is reported.
    if (!WasFunnelIndexSent(funnelId, index))
        SentIndexes[funnelId].push_back(index);
}

std::optional<int> PlayerAnalyticsData::GetFunnelProgress(const std::string& funnelId) const {
    const int* progress = FunnelProgress.Find(funnelId);
    return progress ? std::optional(*progress) : std::nullopt;
}

std::optional<PlayerAnalyticsSave> PlayerAnalyticsData::Save() const {
    // SentIndexes is not asked, since its entries are written only through a funnel that has
    // progress.
    if (AchievedDayTargets.empty() && FunnelProgress.Empty() && KeyValues.Empty())
        return std::nullopt;
    std::vector<FunnelProgressSave> funnels;
    for (const auto& [id, index] : FunnelProgress)
        funnels.push_back({id, index, UnlessEmpty(SentIndexes.GetOr(id))});
    std::vector<KeyValueSave> values;
    for (const auto& [key, value] : KeyValues)
        values.push_back({key, value});
    return PlayerAnalyticsSave{UnlessEmpty(AchievedDayTargets), UnlessEmpty(funnels), UnlessEmpty(values)};
}

void PlayerAnalyticsData::Restore(const std::optional<PlayerAnalyticsSave>& save) {
    if (!save)
        return;
    // An absent or empty list leaves the present targets as they are.
    if (save->AchievedDayTargets && !save->AchievedDayTargets->empty())
        AchievedDayTargets = *save->AchievedDayTargets;
    for (const auto& [id, index, sent] : save->FunnelProgress.value_or(std::vector<FunnelProgressSave>())) {
        // Funnels are merged by id: those that the save does not mention stay.
        FunnelProgress.Set(id, index);
        if (sent && !sent->empty())
            SentIndexes.Set(id, *sent);
    }
    // Unlike the funnels, the key values are replaced as a whole, so a save without any leaves
    // none.
    KeyValues.Clear();
    for (const auto& [key, value] : save->KeyValues.value_or(std::vector<KeyValueSave>()))
        SetKeyValue(key, value);
}

} // namespace TansyBrook
