/*
 * Takes quests from their definitions to completion with two counters, the current stage and the
 * bought ones. UpdateNewQuests adds and starts quests, EndPrehistory makes them playable,
 * TryStartQuests queues bought stages on the player, and FinishQuest moves the current stage on.
 * FinishQuest calls UpdateNewQuests in turn, so one quest's end can start others within the same
 * call. StartQuest and TryStartQuests switch saving off and rely on a later EndPrehistory or
 * FinishQuest to switch it on.
 */
#include "quests/progress/quests_controller.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/analytics_service.h"
#include "core/logging/log.h"
#include "defs/quests/quests_def.h"
#include "defs/records/cost_def.h"
#include "model/quests/quests_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quest_events.h"
#include "quests/scenarios/quest_player.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

constexpr char Mode[] = "meta";

/// A quest whose next stage lies past its stages, as one without stages, has nothing left to play.
bool HasNoStageLeft(const QuestData& quest) {
    // Stages count from 0: of 3 stages, 2 is the last to play and 3 means none is left. Without
    // stages, 0 >= 0 holds from the start.
    return quest.CurrentScenario() >= quest.TotalScenariosCount();
}

} // namespace

Ref<QuestData> QuestsController::GetActiveQuest(const std::string& questId) const {
    const Ref<QuestData> quest = _quests->FindActiveQuest(questId);
    if (!quest)
        throw std::runtime_error("Квест не найден");
    return quest;
}

void QuestsController::StartQuest(const std::string& questId) {
    StartQuest(GetActiveQuest(questId));
}

void QuestsController::StartQuest(const Ref<QuestData>& quest) {
    // Off before the state changes, so that no save falls between the start and the end of the
    // prehistory.
    _gameState->SetEnabled(false);
    quest->SetState(QuestState::ReadyToBegin);
    _analytics->SendEvent<QuestStatusEvent>(quest->Def->Id, QuestStatusType::Started, Mode);
    // Raised last, because a listener may end the prehistory within this call and so switch saving
    // on again.
    QuestStarted.Raise(quest);
}

void QuestsController::PurchaseQuestStage(const std::string& questId) {
    PurchaseQuestStage(GetActiveQuest(questId));
}

void QuestsController::PurchaseQuestStage(const Ref<QuestData>& quest) {
    // Raises the counter at each call without asking whether the stage is bought already;
    // QuestsHelper asks first.
    quest->SetPurchasedScenario(quest->PurchasedScenario() + 1);
    _gameState->Save(false, "quest_scenario_purchased");
}

bool QuestsController::TryStartQuests() {
    // Collected beforehand, since FinishQuest below can change both the active quests and their
    // states.
    std::vector<Ref<QuestData>> ready;
    for (const Ref<QuestData>& quest : _quests->ActiveQuests->Items()) {
        if (quest->State() == QuestState::PrehistoryExecuted)
            ready.push_back(quest);
    }
    bool scheduled = false;
    for (const Ref<QuestData>& quest : ready) {
        // A quest finished on the way, by another one's ending, is left alone.
        if (quest->State() != QuestState::PrehistoryExecuted)
            continue;
        if (HasNoStageLeft(*quest)) {
            // Ends the quest without playing anything, so it does not count as scheduled.
            FinishQuest(quest);
            continue;
        }
        // A stage bought as its item is placed is started by the dashboard once the selector has closed.
        if (_player->IsScheduled(quest) || !quest->CheckScenarioPurchased() || quest->IsDecoring())
            continue;
        const Ref<QuestScenarioDef> stage = quest->Def->Scenarios[quest->CurrentScenario()];
        // A bought stage whose goals are not met yet stays bought and waits for a later call.
        if (!RestrictionDefUtils::IsPasses(stage->Goals))
            continue;
        // Switched off before the stage is queued, so that it is already off when the player
        // begins.
        _gameState->SetEnabled(false);
        _player->EnqueueScenario(quest, stage);
        scheduled = true;
    }
    return scheduled;
}

std::vector<Ref<RewardDef>> QuestsController::FinishQuest(const Ref<QuestData>& quest) {
    std::vector<Ref<RewardDef>> rewards;
    if (!quest)
        throw std::runtime_error("Нет такого квеста, уважаемый.");
    if (quest->State() != QuestState::PrehistoryExecuted)
        throw std::runtime_error("Квест не в состоянии Started");
    // With 3 stages, going from 1 to 2 leaves the quest in play, and going from 2 to 3 finishes
    // it.
    quest->SetCurrentScenario(quest->CurrentScenario() + 1);
    if (HasNoStageLeft(*quest))
        quest->SetState(QuestState::Finished);
    if (quest->State() == QuestState::Finished) {
        const std::string& questId = quest->Def->Id;
        _analytics->SendEvent<QuestStatusEvent>(questId, QuestStatusType::Finished, Mode);
        // An id is kept once, as GetRemainingQuestsCount subtracts the number of entries.
        if (!_quests->CompletedQuests.Contains(questId))
            _quests->CompletedQuests.Add(questId);
        // What this quest unlocks comes before its reward and the save.
        UpdateNewQuests();
        if (const Ref<RewardDef>& reward = quest->Def->Reward) {
            _rewards->Apply(reward, {ResourceChangeReasons::QuestFinished, questId});
            rewards = RewardDefUtils::Unpack(reward);
        }
    }
    _gameState->SetEnabled(true);
    // One save after all the changes holds the new stage, the completion and the reward together.
    _gameState->Save(true);
    QuestEnded.Raise(quest);
    // Empty when stages are left or the quest has no reward.
    return rewards;
}

void QuestsController::EndPrehistory(const Ref<QuestData>& quest) {
    // Has to come before FinishQuest, which throws in any other state.
    quest->SetState(QuestState::PrehistoryExecuted);
    _gameState->SetEnabled(true);
    _gameState->Save(true);
    if (quest->Def->Scenarios.empty())
        FinishQuest(quest);
}

bool QuestsController::UpdateNewQuests() {
    bool started = false;
    // A start may end a prehistory at once and so unlock further quests inside this call: the list is a copy, and
    // each definition is tested against the quests active or completed by the time it comes.
    for (const Ref<QuestData>& quest : _quests->ActiveQuests->Items()) {
        if (quest->State() == QuestState::ReadyToBegin && !_player->IsScheduled(quest)) {
            StartQuest(quest);
            started = true;
        }
    }
    for (const Ref<QuestDef>& def : _quests->Def()->Quests) {
        if (_quests->CompletedQuests.Contains(def->Id) || _quests->FindActiveQuest(def->Id))
            continue;
        if (!RestrictionDefUtils::IsPasses(def->Restriction))
            continue;
        // The quest must be active before StartQuest looks it up by id, or the lookup throws.
        _quests->AddNewQuest(def);
        StartQuest(def->Id);
        started = true;
    }
    return started;
}

void QuestsController::RemoveFinishedQuests() {
    // The loop runs over a copy, so removing from the collection does not disturb it.
    for (const Ref<QuestData>& quest : _quests->ActiveQuests->Items()) {
        if (quest->State() == QuestState::Finished)
            _quests->ActiveQuests->Remove(quest);
    }
}

int QuestsController::GetRemainingQuestsCount() const {
    // Quests under way count as remaining: 10 defined and 4 completed give 6.
    return static_cast<int>(_quests->Def()->Quests.size()) - _quests->CompletedQuests.Count();
}

int QuestsController::CalculateCompletedDayQuests(const Ref<DayDef>& day) const {
    return static_cast<int>(std::ranges::count_if(
        day->Quests, [&](const std::string& questId) { return _quests->CompletedQuests.Contains(questId); }));
}

int QuestsController::GetTotalNeededProgress(const Ref<DayDef>& day) const {
    return static_cast<int>(day->Quests.size());
}

void QuestsHelper::PurchaseQuestStage(const Ref<QuestData>& quest, ResourcesData& resources,
                                      QuestsController& controller) {
    if (quest->CheckScenarioPurchased())
        return;
    if (const Ref<CostDef>& cost = quest->Def->Cost)
        resources.Get(cost->Type)->Spend(cost->Amount, {ResourceChangeReasons::MetaGame, quest->Def->Id});
    // Comes after the spending because it saves: the payment and the bought stage go into the same
    // save.
    controller.PurchaseQuestStage(quest);
}

InitQuestTask::InitQuestTask(Ref<AsyncInitializationTask> followUp, float delaySeconds)
    : _followUp(std::move(followUp)), _delaySeconds(delaySeconds) {}

Task<> InitQuestTask::RunAsync(Any args, ProgressCallback onProgressChanged) {
    // Runs first, so that a quest whose prehistory ends at once can have its stage scheduled on
    // the next line.
    const bool updated = _controller->UpdateNewQuests();
    // While a tutorial plays, quests start only when it says so.
    const bool started = !_tutorials->IsPlaying() && _controller->TryStartQuests();
    // The default constructor leaves no follow-up, and then the task ends here without the delay.
    if ((updated || started) && _followUp) {
        co_await Delay(_delaySeconds);
        co_await _followUp->RunAsync(args, onProgressChanged);
    }
}

Task<> UpdateCurrentDayTask::RunAsync(Any, ProgressCallback) {
    try {
        // The dashboard gives a goal's gift at its next look, and only then moves the day on: moved on now, the day's
        // gift would never come.
        if (_quests->IsCurrentDayGiftDue()) {
            Log::Trace("[UpdateCurrentDayTask] The current day stays until the dashboard has given its gift");
            co_return;
        }
        _quests->UpdateCurrentDay();
    } catch (const std::exception& error) {
        // The failure goes no further, so the task still completes for whoever awaits it.
        Log::Exception(error);
    }
    co_return;
}

void InstallQuests(Container& container) {
    container.Bind<QuestsController>().As<IQuestProgress>();
}

} // namespace TansyBrook
