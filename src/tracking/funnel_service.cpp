/*
 * Turns a reached funnel step into events for the steps still due up to it. Send rejects a blank
 * id and guards the rest. SendDueSteps then reads the furthest known step, sends what the
 * collection returns, and writes the new furthest step to both stores.
 */
#include "tracking/funnel_service.h"

#include <algorithm>

#include "analytics/analytics_service.h"
#include "analytics/events/progress_events.h"
#include "analytics/funnels/funnel_collection.h"
#include "core/logging/log.h"
#include "model/player/player_analytics_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

std::string LastIndexKey(const std::string& funnelId) {
    return "funnel." + funnelId + ".lastIdx";
}

} // namespace

void FunnelAnalyticsService::Send(FunnelEventKey key, const std::string& context, const EventParameters& parameters) {
    if (IsBlank(key.FunnelId))
        Log::Error("funnelId cannot be null or whitespace", LogMessageImportance::Low);
    else
        Log::Guard([&] { SendDueSteps(key, context, parameters); });
}

void FunnelAnalyticsService::SendDueSteps(FunnelEventKey key, const std::string& context,
                                          const EventParameters& parameters) {
    // The id is copied into a string once, as the lookups, the events and both stores below use
    // it.
    const std::string funnelId(key.FunnelId);
    const bool inAnyOrder = _funnels->GetFunnelMode(funnelId) == FunnelMode::SendAnyOnce;
    int last = GetLastFunnelIdx(funnelId);
    // In ordered mode a step must lie beyond the furthest one: after step 5, steps 3 and 5 are
    // dropped. With nothing stored the furthest is 0, so ordered steps count from 1.
    if (!inAnyOrder && last >= key.Index)
        return;

    const std::vector<FunnelEventData> steps = _funnels->GetUnsentFunnels(key, last);
    for (const FunnelEventData& step : steps) {
        if (inAnyOrder && _data->WasFunnelIndexSent(funnelId, step.Index))
            continue;
        // Only the final entry carries the caller's context and parameters. The address test needs
        // step to be a reference into the vector; a copy would never match.
        if (&step == &steps.back())
            _analytics->SendEvent<FunnelEvent>(funnelId, step.Index, step.StepId, context, parameters);
        else
            _analytics->SendEvent<FunnelEvent>(funnelId, step.Index, step.StepId);
        last = std::max(last, step.Index);
        if (inAnyOrder)
            _data->AddSentFunnelIndex(funnelId, step.Index);
    }
    // The save comes last so that it includes the progress just set.
    _storage->SetInt(LastIndexKey(funnelId), last);
    _data->FunnelProgress.Set(funnelId, last);
    _gameState->Save(false, "Funnel");
}

int FunnelAnalyticsService::GetLastFunnelIdx(const std::string& funnelId) const {
    // The store that is ahead wins: 3 on the device and 5 in the saved game give 5.
    return std::max(
        {0, _storage->GetInt(LastIndexKey(funnelId)).value_or(0), _data->GetFunnelProgress(funnelId).value_or(0)});
}

} // namespace TansyBrook
