// The current day's progress above the dashboard's pages, and the gifts of the day's goals.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "binding/variable_context.h"
#include "defs/records/reward_def.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class DayData;
class IFunnelAnalyticsService;
class IGameStateController;
class IWindowsService;
class QuestData;
class QuestsController;
class QuestsData;
class RewardsController;
struct DayDef;
struct DayRewardDef;

/// The marker of a goal ahead on the bar.
class GoalReward final : public Context, public virtual IPageContext {
public:
    GoalReward(const Ref<DayRewardDef>& def, const Ref<DayDef>& day);

    std::string TemplatePath() const override { return "UI/DashboardWindow/GoalReward"; }
    /// Plays the marker's "Explode" clip, when it has one.
    Task<> ExplodeAsync();

    const Ref<DayRewardDef> Def;
    const std::string IconPrefabKey;
    /// From 0 to 1 along the bar.
    const float Position;
};

/// What a goal reached since the last visit gives.
struct NewGoalRewards {
    RewardList Rewards;
    Ref<GoalReward> Marker;
    bool SendFunnel = false;
};

/// How many of the day's quests are completed, what the bar showed last, and the goals still ahead. The day's
/// LastViewedProgress, saved with it, is what makes a goal's gift come once.
class DayProgressBar final : public Context {
    DESCRIBED(DayProgressBar);

public:
    int DayProgress() const { return DayProgressProperty->GetValue(); }
    int DisplayedDayProgress() const { return DisplayedDayProgressProperty->GetValue(); }
    bool IsVisible() const { return IsVisibleProperty->GetValue(); }
    Ref<DayData> GetCurrentDay() const { return CurrentDayVariableContext->Value(); }

    /// The bar is shown for a day of two quests or more.
    void UpdateVisibility();
    /// The bar goes back to what the player saw last.
    void UpdateProgress();
    /// The goals ahead of the shown progress, when the day has any.
    void CreateGoals();
    /// Moves the shown progress on to the real one.
    void UpdateDisplayedProgress();
    /// The same, as a task that is complete at once.
    Task<> UpdateDisplayedProgressAsync();
    /// False when no goal was reached since the last visit, or none exactly at the progress.
    bool CheckNewGoalRewards(NewGoalRewards& found) const;
    /// Flies and gives the goal reached, if any, then moves on to the next day when the current one is over. Never
    /// fails: an error is logged, and a goal not yet given stays due.
    Task<> GiveRewardsAsync();

    void Dispose() override;

    const Ref<VariableContext<DayData>> CurrentDayVariableContext = New<VariableContext<DayData>>();
    const Ref<Collection<GoalReward>> GoalRewards = New<Collection<GoalReward>>();
    const Ref<Property<int>> DayProgressLimitProperty = New<Property<int>>();
    const Ref<Property<int>> DayProgressProperty = New<Property<int>>();
    const Ref<Property<int>> DisplayedDayProgressProperty = New<Property<int>>();
    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();

private:
    void Setup() override;
    void QuestEndedEventHandler(const Ref<QuestData>& quest);
    void OnCurrentDayChanged(const Ref<DayData>& day);
    /// Never fails: an error is logged.
    Task<> ShowCurrentDay();
    Task<> GiveAsync(NewGoalRewards found, Ref<DayData> day);
    void SendFunnel(bool beforeWindow) const;
    void MoveOn();

    Inject<IWindowsService> _windows;
    Inject<IGameStateController> _gameState;
    Inject<RewardsController> _rewards;
    Inject<IFunnelAnalyticsService> _funnel;
    Inject<QuestsData> _questsData;
    Inject<QuestsController> _questsController;
    Inject<Container> _instantiator;
};

} // namespace TansyBrook
