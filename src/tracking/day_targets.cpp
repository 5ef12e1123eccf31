/*
 * Reports each day target of the game definition once its restrictions pass, and records its id so
 * that later checks skip it. The task wraps the same check and does all of it before it returns.
 */
#include "tracking/day_targets.h"

#include "analytics/analytics_service.h"
#include "analytics/events/progress_events.h"
#include "defs/game_def.h"
#include "defs/records/day_target_def.h"
#include "model/player/player_analytics_data.h"

namespace TansyBrook {

void DayTargetsService::CheckNewDayTargetsAchievements() {
    for (const Ref<DayTargetDef>& target : _gameDef->DayTargets) {
        // The recorded ids are tested first, so the restrictions of a met target are not evaluated
        // again.
        if (_data->IsDayTargetAchieved(target->Id) || !RestrictionDefUtils::IsPasses(target->Restrictions))
            continue;
        _analytics->SendEvent<RewardedVideoDayTargetEvent>(target->Id);
        _data->AddAchievedDayTarget(target->Id);
    }
}

Task<> CheckNewDayTargetsAchievementsTask::RunAsync(Any, ProgressCallback) {
    _dayTargets->CheckNewDayTargetsAchievements();
    return {};
}

} // namespace TansyBrook
