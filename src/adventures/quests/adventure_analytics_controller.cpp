/*
 * Turns events of the quests processor, the areas, the obstacles and the scenario player into
 * analytics events and funnel steps. The level's controller subscribes in Setup and undoes that in
 * Dispose; in between it only reads game state. Quest starts and finishes go out for every quest,
 * while funnel steps depend on matching fixed ids of quests, quest objects, cutscenes and areas.
 * The second class hears only the adventure loader and reports the start and end of a load.
 */
#include "adventures/quests/adventure_analytics_controller.h"

#include <algorithm>

#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/controller/level_components.h"
#include "adventures/loading/adventure_loader.h"
#include "adventures/obstacles/destructable_obstacle.h"
#include "adventures/obstacles/destructable_obstacle_processor.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "analytics/analytics_service.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/item_reward.h"
#include "model/rewards/reward_def_utils.h"
#include "quests/progress/quest_events.h"
#include "runtime/text/pattern.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureAnalyticsController) {}
DESCRIBE(AdventureLoadingAnalytics) {}

namespace {

namespace Funnel = FunnelShortcuts::FoggyRavine;

constexpr std::string_view Mode = "adventure";
/// An area's id less this many characters ("Main_") is its number.
constexpr size_t AreaPrefixLength = 5;

} // namespace

void AdventureAnalyticsController::Setup() {
    _questsProcessor->QuestBecameActive.Subscribe(this, &AdventureAnalyticsController::OnQuestBecameActive);
    _questsProcessor->QuestCompleted.Subscribe(this, &AdventureAnalyticsController::OnQuestCompleted);
    _questsProcessor->ObjectiveCompleted.Subscribe(this, &AdventureAnalyticsController::OnObjectiveCompleted);
    // The pattern is anchored at both ends and allows one digit, so "Main_3" is subscribed while
    // "Main_2" and "Main_12" are not. OnAreaLockChanged relies on this when it cuts the prefix
    // off.
    const Pattern areaFilter(AreaFilter);
    for (const Ref<UnlockableArea>& area : _areas->Areas()) {
        if (!areaFilter.IsMatch(area->Id()))
            continue;
        // Kept weakly, so the list does not hold an area alive; Dispose needs it to unsubscribe
        // from just the areas chosen here.
        _subscribedAreas.emplace_back(area);
        area->LockStateChanged.Subscribe(this, &AdventureAnalyticsController::OnAreaLockChanged);
    }
    if (const Ref<DestructableObstacleProcessor> obstacles = _obstacleProcessor.Get())
        obstacles->ObstacleInteracted.Subscribe(this, &AdventureAnalyticsController::OnObstacleInteracted);
    _scenarioPlayer->OnCutsceneEnded.Subscribe(this, &AdventureAnalyticsController::OnCutsceneEnded);
}

void AdventureAnalyticsController::Dispose() {
    if (const Ref<AdventureQuestsProcessor> processor = _questsProcessor.Get()) {
        processor->QuestBecameActive.UnsubscribeAll(this);
        processor->QuestCompleted.UnsubscribeAll(this);
        processor->ObjectiveCompleted.UnsubscribeAll(this);
    }
    // The exchange leaves the member empty, so a second Dispose finds no areas to visit. An area
    // that is already gone gives a null reference and is skipped.
    for (const Weak<UnlockableArea>& each : std::exchange(_subscribedAreas, {})) {
        if (const Ref<UnlockableArea> area = each)
            area->LockStateChanged.UnsubscribeAll(this);
    }
    if (const Ref<DestructableObstacleProcessor> obstacles = _obstacleProcessor.Get())
        obstacles->ObstacleInteracted.UnsubscribeAll(this);
    if (const Ref<AdventureScenarioPlayer> player = _scenarioPlayer.Get())
        player->OnCutsceneEnded.UnsubscribeAll(this);
}

// StartNewQuest raises this once the quest is in the adventure's list but before its start
// cutscene is played, so the "started" report does not wait for the cutscene. A quest with none of
// the five ids sends no step, only the status event.
void AdventureAnalyticsController::OnQuestBecameActive(const Ref<AdventureQuestData>& quest) {
    const std::string& id = quest->Def->Id;
    if (id == FirstQuestId)
        _funnels->Send(Funnel::FirstQuestIssued);
    else if (id == SecondQuestId)
        _funnels->Send(Funnel::SecondQuestIssued);
    else if (id == ThirdQuestId)
        _funnels->Send(Funnel::ThirdQuestIssued);
    else if (id == FourthQuestId)
        _funnels->Send(Funnel::FourthQuestIssued);
    else if (id == FifthQuestId)
        _funnels->Send(Funnel::FifthQuestIssued);
    _analytics->SendEvent<QuestStatusEvent>(id, QuestStatusType::Started, std::string(Mode));
}

void AdventureAnalyticsController::OnQuestCompleted(const Ref<AdventureQuestData>& quest) {
    _analytics->SendEvent<QuestStatusEvent>(quest->Def->Id, QuestStatusType::Finished, std::string(Mode));
    if (quest->Def->Id == ThirdQuestId)
        _funnels->Send(Funnel::BridgeQuestComplete);
}

// Raised per objective, for quests and quest objects alike. The flag and the pointer are tested
// first because a quest's objective carries no quest object. The step does not wait for the whole
// object: if "BrokenBridge_1" had two objectives, the first one completed would already send it.
void AdventureAnalyticsController::OnObjectiveCompleted(const CompletedObjectiveData& objective) {
    if (objective.IsQuestObjectObjective && objective.QuestObjectData &&
        objective.QuestObjectData->Def->Id == BridgeQuestObjectId)
        _funnels->Send(Funnel::BridgeWoodCollected);
}

void AdventureAnalyticsController::OnCutsceneEnded(const std::string& cutsceneId) {
    if (cutsceneId == BridgeCutsceneId)
        _funnels->Send(Funnel::BridgeCutsceneEnded);
    else if (cutsceneId == OwlCutsceneId)
        _funnels->Send(Funnel::OwlCutsceneEnded);
}

// The event tells of a change in either direction, so an area that is locked after the change is
// passed over.
void AdventureAnalyticsController::OnAreaLockChanged(const Ref<UnlockableArea>& area) {
    if (area->IsLocked())
        return;
    // "Main_3" without its first five characters is "3", which sends ThirdAreaOpened. An id
    // shorter than the prefix would make substr throw; the filter in Setup lets none through.
    const std::string number = area->Id().substr(AreaPrefixLength);
    if (number == "1")
        _funnels->Send(Funnel::SecondAreaOpened);
    else if (number == "3")
        _funnels->Send(Funnel::ThirdAreaOpened);
    else if (number == "5")
        _funnels->Send(Funnel::FifthAreaOpened);
}

// The event also comes when the work did not destroy the obstacle, so such a chop can count as
// well.
void AdventureAnalyticsController::OnObstacleInteracted(const Ref<DestructableObstacle>& obstacle) {
    Log::Guard([&] { SendWoodChopped(obstacle); });
}

void AdventureAnalyticsController::SendWoodChopped(const Ref<DestructableObstacle>& obstacle) {
    if (!_adventureController->IsAdventureLoaded())
        return;
    const Ref<AdventureData> adventure = _adventureController->CurrentAdventure();
    const Ref<AdventureQuestData> bridgeQuest = adventure
                                                    ? adventure->Quests->Find([](const Ref<AdventureQuestData>& quest) {
                                                          return quest->Def->Id == SecondQuestId;
                                                      })
                                                    : nullptr;
    // Only the state New counts as running. CompleteQuest moves the quest to Pending before its
    // end cutscene has played, so wood chopped during that cutscene sends nothing; neither does
    // wood chopped before the quest was added.
    if (!bridgeQuest || bridgeQuest->State() != AdventureQuestState::New)
        return;
    const Ref<RewardDataBehaviour> holder = obstacle ? obstacle->Node()->GetComponent<RewardDataBehaviour>() : nullptr;
    if (!holder)
        return;
    const RewardList rewards = RewardDefUtils::Unpack(holder->Reward);
    // One wooden item among the rewards is enough, and its amount is not looked at. A reward of
    // another kind becomes null in the cast and is passed over, so a list of one such reward and
    // one Wood item still gives true.
    const bool hasWood = std::ranges::any_of(rewards, [](const Ref<RewardDef>& reward) {
        const Ref<ItemRewardDef> item = reward.As<ItemRewardDef>();
        return item && item->ItemType == ItemType::Wood;
    });
    if (hasWood)
        _funnels->Send(Funnel::BridgeWoodChopped);
}

void AdventureLoadingAnalytics::Setup() {
    _loader->OnAdventureLoadingStarted.Subscribe(this, &AdventureLoadingAnalytics::OnAdventureLoadingStarted);
    _loader->OnAdventureLoadingEnded.Subscribe(this, &AdventureLoadingAnalytics::OnAdventureLoadingEnded);
}

void AdventureLoadingAnalytics::Dispose() {
    if (const Ref<AdventureLoader> loader = _loader.Get()) {
        loader->OnAdventureLoadingStarted.UnsubscribeAll(this);
        loader->OnAdventureLoadingEnded.UnsubscribeAll(this);
    }
}

// The event carries no adventure, so a load of any adventure sends the step; that it counts once
// rests on the funnel service.
void AdventureLoadingAnalytics::OnAdventureLoadingStarted() {
    _funnels->Send(Funnel::AdventureStart);
}

void AdventureLoadingAnalytics::OnAdventureLoadingEnded() {
    _funnels->Send(Funnel::AdventureLoaded);
}

} // namespace TansyBrook
