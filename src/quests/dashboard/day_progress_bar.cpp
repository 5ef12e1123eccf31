/*
 * Tracks how many of the day's quests are completed and gives the gift of a goal once the
 * dashboard shows it reached. DayProgress is the real count, while the displayed one restarts from
 * the day's LastViewedProgress until UpdateDisplayedProgress moves it on. GiveRewardsAsync then
 * looks for a goal due, flies its icon from the marker, and has GiveAsync open the reward window,
 * apply the rewards and save. MoveOn comes last, with or without a goal, and lets the quests data
 * change the day.
 */
#include "quests/dashboard/day_progress_bar.h"

#include <stdexcept>

#include "analytics/funnels/funnel_service.h"
#include "core/logging/log.h"
#include "defs/quests/quests_def.h"
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "model/quests/quests_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "rewards/reward_window.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/flow/resource_flow_operation.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(GoalReward, Context) {
    PROPERTY(IconPrefabKey);
    PROPERTY(Position);
}

DESCRIBE(DayProgressBar, Context) {
    PROPERTY(CurrentDayVariableContext);
    PROPERTY(GoalRewards);
    PROPERTY_AS("DayProgressLimit", DayProgressLimitProperty);
    PROPERTY_AS("DayProgress", DayProgressProperty);
    PROPERTY_AS("DisplayedDayProgress", DisplayedDayProgressProperty);
    PROPERTY_AS("IsVisible", IsVisibleProperty);
}

namespace {

constexpr double GiftDelaySeconds = 0.5;
constexpr float GiftFlightSeconds = 1;
constexpr char GiftTarget[] = "DashboardGiftTarget";
constexpr char ExplodeClip[] = "Explode";

// A presenting progress of -1 means the marker stands at the needed progress itself. In a day of 4
// quests, a goal needing 3 sits at 0.75, or at 0.5 when its presenting progress is 2. A day
// without quests puts it at the end and avoids dividing by zero.
float PositionOf(const DayRewardDef& def, const DayDef& day) {
    const int at = def.PresentingNeededProgress == -1 ? def.NeededProgress : def.PresentingNeededProgress;
    return day.Quests.empty() ? 1.0f : static_cast<float>(at) / static_cast<float>(day.Quests.size());
}

} // namespace

GoalReward::GoalReward(const Ref<DayRewardDef>& def, const Ref<DayDef>& day)
    : Def(def), IconPrefabKey(def->IconPrefab), Position(PositionOf(*def, *day)) {}

// Logs its own errors because GiveRewardsAsync starts it without awaiting it. A marker with no
// scene object, animation or clip finishes quietly.
Task<> GoalReward::ExplodeAsync() {
    try {
        const Ref<Engine::SceneObject> node = SceneObject();
        const Ref<Animation> animation = node ? node->GetComponentInChildren<Animation>() : nullptr;
        if (animation && animation->HasClip(ExplodeClip))
            co_await animation->PlayAsync(ExplodeClip);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The order matters: the other steps read the day from the context, and CreateGoals compares goals
// with the displayed progress that UpdateProgress sets.
void DayProgressBar::Setup() {
    CurrentDayVariableContext->SetValue(_questsData->CurrentDay());
    UpdateVisibility();
    UpdateProgress();
    CreateGoals();
    _questsController->QuestEnded.Subscribe(this, &DayProgressBar::QuestEndedEventHandler);
    _questsData->CurrentDayChangedEvent.Subscribe(this, &DayProgressBar::OnCurrentDayChanged);
}

void DayProgressBar::Dispose() {
    _questsController->QuestEnded.Unsubscribe(this, &DayProgressBar::QuestEndedEventHandler);
    _questsData->CurrentDayChangedEvent.Unsubscribe(this, &DayProgressBar::OnCurrentDayChanged);
}

void DayProgressBar::UpdateVisibility() {
    const Ref<DayData> day = GetCurrentDay();
    IsVisibleProperty->SetValue(day && _questsController->GetTotalNeededProgress(day->Def) > 1);
}

// With 3 quests completed and 1 last viewed, DayProgress becomes 3 and the displayed value 1.
// Without a day the old values stay.
void DayProgressBar::UpdateProgress() {
    const Ref<DayData> day = GetCurrentDay();
    if (!day)
        return;
    DayProgressLimitProperty->SetValue(_questsController->GetTotalNeededProgress(day->Def));
    DayProgressProperty->SetValue(_questsController->CalculateCompletedDayQuests(day->Def));
    DisplayedDayProgressProperty->SetValue(day->LastViewedProgress);
}

void DayProgressBar::CreateGoals() {
    const Ref<DayData> day = GetCurrentDay();
    if (!day || day->Def->Rewards.empty())
        return;
    GoalRewards->Clear();
    for (const Ref<DayRewardDef>& goal : day->Def->Rewards) {
        // Measured against the displayed progress, not the real one, so a goal reached since the
        // last visit still has a marker to explode. With 2 displayed, a goal at 2 is left out and
        // one at 3 is kept.
        if (RestrictionDefUtils::IsPasses(goal->Restriction) && goal->NeededProgress > DisplayedDayProgress())
            GoalRewards->Add(New<GoalReward>(goal, day->Def));
    }
}

// LastViewedProgress is not written here, so a later UpdateProgress brings the old displayed value
// back until GiveAsync or MoveOn records the new one.
void DayProgressBar::UpdateDisplayedProgress() {
    UpdateProgress();
    DisplayedDayProgressProperty->SetValue(DayProgress());
}

Task<> DayProgressBar::UpdateDisplayedProgressAsync() {
    UpdateDisplayedProgress();
    return {};
}

// True means a goal is due, even if restrictions leave its reward list empty or no marker matches
// it. The caller has to check the marker.
bool DayProgressBar::CheckNewGoalRewards(NewGoalRewards& found) const {
    found = {};
    const Ref<DayData> day = GetCurrentDay();
    const Ref<DayRewardDef> goal = day ? day->GoalDue(DayProgress()) : nullptr;
    if (!goal)
        return false;
    for (const Ref<RewardDef>& reward : goal->Rewards) {
        if (RestrictionDefUtils::IsPasses(reward->Restrictions))
            found.Rewards.push_back(reward);
    }
    for (const Ref<GoalReward>& marker : GoalRewards->Items()) {
        if (marker->Def == goal) {
            found.Marker = marker;
            break;
        }
    }
    found.SendFunnel = goal->SendFunnel;
    return true;
}

Task<> DayProgressBar::GiveRewardsAsync() {
    try {
        NewGoalRewards found;
        // Taken before the check, so elements stay locked through the delay and the flight, or
        // until MoveOn is done when no goal is due.
        DisableAllElementsScope locked;
        if (CheckNewGoalRewards(found)) {
            co_await Delay(GiftDelaySeconds);
            // Thrown before anything is given, so the goal stays due.
            if (!found.Marker)
                throw std::runtime_error("The day's goal at " + std::to_string(DayProgress()) + " has no marker");
            // Not awaited, so the clip plays while the icon flies.
            found.Marker->ExplodeAsync();
            const Ref<ResourceFlowOperation> flight = _instantiator->Create<ResourceFlowOperation>();
            flight->Initialize()
                .SetEffectKey("ResourceEffects/" + found.Marker->Def->IconPrefab)
                .SetDuration(GiftFlightSeconds)
                .SetSource(found.Marker->SceneObject())
                .SetTarget(GiftTarget);
            flight->Run();
            co_await flight->WaitForTargetFeedback();
            // Released by hand because GiveAsync waits for the reward window to close, which needs
            // the player's input.
            locked.Dispose();
            co_await GiveAsync(std::move(found), GetCurrentDay());
        }
        // A failure skips this, so that a goal not yet given is found again on the next visit.
        MoveOn();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The day is fixed when this is called, so a change of day while the window opens cannot put the
// progress on another day.
Task<> DayProgressBar::GiveAsync(NewGoalRewards found, Ref<DayData> day) {
    if (found.SendFunnel)
        SendFunnel(true);
    const Ref<RewardWindow> window = _windows->GetScreen<RewardWindow>(
        found.Marker->Def->IconPrefab, RewardDefUtils::Group(RewardDefUtils::Unpack(found.Rewards)));
    co_await window->SetActiveAsync(true);
    // Applied after the window has opened: if opening throws, nothing has been given and the goal
    // is still due.
    _rewards->Apply(found.Rewards, {ResourceChangeReasons::StoryGift, {}});
    // Given now, the gift shows on the counters only as its icons land once it is unwrapped.
    window->HoldBackCounters();
    // Recorded before the save and with no await since Apply, so the rewards and the mark that
    // they were given are saved together, before the player closes the window.
    day->LastViewedProgress = DayProgress();
    _gameState->Save(true, "day-progess-reward");
    co_await window->WhileActive();
    if (found.SendFunnel)
        SendFunnel(false);
}

void DayProgressBar::SendFunnel(bool beforeWindow) const {
    if (beforeWindow)
        _funnel->SendOnboarding(FunnelEventKey{"onboarding", 122102}, FunnelEventKey{"onboarding_timer", 164000},
                                FunnelEventKey{"ftue_new_meta", 122000});
    else
        _funnel->SendOnboarding(FunnelEventKey{"onboarding", 122103}, FunnelEventKey{"onboarding_timer", 165000},
                                FunnelEventKey{"ftue_new_meta", 123000});
}

// The progress is recorded before UpdateCurrentDay, after which the current day may be another
// one. Goals are rebuilt just when that call reports a change, but visibility is worked out each
// time.
void DayProgressBar::MoveOn() {
    if (const Ref<DayData> day = GetCurrentDay())
        day->LastViewedProgress = DayProgress();
    if (_questsData->UpdateCurrentDay())
        CreateGoals();
    UpdateVisibility();
}

// The real count rises at once, while the displayed one returns to the last viewed value and waits
// for the dashboard to move it.
void DayProgressBar::QuestEndedEventHandler(const Ref<QuestData>&) {
    UpdateProgress();
}

void DayProgressBar::OnCurrentDayChanged(const Ref<DayData>&) {
    ShowCurrentDay();
}

Task<> DayProgressBar::ShowCurrentDay() {
    try {
        // The context must hold the new day first, since the update below reads the day from it.
        CurrentDayVariableContext->SetValue(_questsData->CurrentDay());
        co_await UpdateDisplayedProgressAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
