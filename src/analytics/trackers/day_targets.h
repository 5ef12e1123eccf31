#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IAnalyticsService;
class PlayerAnalyticsData;

/// Reports each day target once for a player, when it is first found to be met.
class DayTargetsService : public virtual Object {
public:
    /// Call it after an ad was watched to its end.
    void CheckNewDayTargetsAchievements();

private:
    Inject<GameDef> _gameDef;
    Inject<PlayerAnalyticsData> _data;
    Inject<IAnalyticsService> _analytics;
};

/// The same check as a step, for the end of a quest.
class CheckNewDayTargetsAchievementsTask : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<DayTargetsService> _dayTargets;
};

} // namespace TansyBrook
