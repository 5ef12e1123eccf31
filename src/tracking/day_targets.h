#pragma once

#include "analytics/day_targets_service.h"
#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
class IAnalyticsService;
class PlayerAnalyticsData;

/// Keeps the day targets that were met in the player's analytics data.
class DayTargetsService : public IDayTargetsService {
public:
    void CheckNewDayTargetsAchievements() override;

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
