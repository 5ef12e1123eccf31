/*
 * Loads the funnel definitions, checks them and works out which steps are due when one is
 * reported. The collection keeps no player progress: the caller supplies the last sent index and
 * has to record what it sends. Lookups go through GetFunnel, which throws for an unknown id.
 */
#include "analytics/funnels/funnel_collection.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/assets/content_store.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE_ENUM(FunnelMode, Default, SendSubsequentOnly, SendAnyOnce);

DESCRIBE(FunnelEventData) {
    FIELD(StepId);
    FIELD(Index);
    FIELD(IsOptional);
}

DESCRIBE(Funnel) {
    FIELD(Id);
    FIELD(Mode);
    FIELD(Events);
}

FunnelNotFoundException::FunnelNotFoundException(std::string_view funnelId)
    : std::runtime_error(fmt::format("Funnel '{}' not found.", funnelId)) {}

FunnelEventNotFoundException::FunnelEventNotFoundException(FunnelEventKey key)
    : std::runtime_error(fmt::format("Event '{}' was not found in the funnel '{}'.", key.Index, key.FunnelId)) {}

Ref<FunnelCollection> FunnelCollection::Load() {
    const Json json = Json::Parse(ContentStore::Current().Read("Analytics/Funnels.json"));
    return New<FunnelCollection>(FromJson<std::vector<Funnel>>(json));
}

// An empty id stops the loading with an exception, whereas a wrong step order is only logged and
// the funnel is kept.
FunnelCollection::FunnelCollection(const std::vector<Funnel>& funnels) {
    for (const Funnel& funnel : funnels) {
        if (funnel.Id.empty())
            throw std::invalid_argument("A funnel has no id");
        _funnels.Add(funnel.Id, funnel);
        int previous = -1;
        for (const FunnelEventData& step : funnel.Events) {
            // Each step is compared with its direct neighbour, as exchange stores the index even
            // after an error: 1000, 500, 700 logs only 500. Starting from -1 lets the first index
            // be 0.
            if (step.Index <= std::exchange(previous, step.Index))
                Log::Error(fmt::format("Wrong funnel events order in {} ({})", funnel.Id, step.Index),
                           LogMessageImportance::Low);
        }
    }
}

// The reference points into the collection, so it mustn't outlive it.
const FunnelEventData& FunnelCollection::GetFunnelEventData(FunnelEventKey key) const {
    const auto& steps = GetFunnel(key.FunnelId).Events;
    const auto step = std::ranges::find(steps, key.Index, &FunnelEventData::Index);
    if (step == steps.end())
        throw FunnelEventNotFoundException(key);
    return *step;
}

std::vector<FunnelEventData> FunnelCollection::GetUnsentFunnels(FunnelEventKey reported, int lastSentIndex,
                                                                bool ignoreUnsentOptional) const {
    const Funnel& funnel = GetFunnel(reported.FunnelId);
    // The other modes return just the reported step and don't look at lastSentIndex, so the caller
    // must apply their rules about repeats and order.
    if (funnel.Mode != FunnelMode::Default)
        return {GetFunnelEventData(reported)};

    std::vector<FunnelEventData> due;
    for (const FunnelEventData& step : funnel.Events) {
        if (step.Index <= lastSentIndex)
            continue;
        // Stopping here relies on the ascending order of the steps.
        if (step.Index > reported.Index)
            break;
        // With 1000 sent, 2000 optional and 3000 reported, only 3000 is due by default. If 2000
        // were required, both would be, in that order.
        if (step.Index == reported.Index || !step.IsOptional || !ignoreUnsentOptional)
            due.push_back(step);
    }
    return due;
}

const Funnel& FunnelCollection::GetFunnel(std::string_view funnelId) const {
    const Funnel* funnel = _funnels.Find(std::string(funnelId));
    if (!funnel)
        throw FunnelNotFoundException(funnelId);
    return *funnel;
}

} // namespace TansyBrook
