#pragma once

#include <string>
#include <vector>

#include "core/queues/async_initialization_task.h"
#include "model/quests/quest_progress.h"
#include "model/quests/tutorials_interface.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace Engine {
class Container;
}

namespace TansyBrook {

class IAnalyticsService;
class IGameStateController;
class IQuestPlayer;
class QuestData;
class QuestsData;
class ResourcesData;
class RewardDef;
class RewardsController;
struct DayDef;

/// Moves the quests through their states: unlocks and starts them, buys their stages, schedules them
/// on the quest player and finishes them (docs/saves.md). Saving is off from a quest's start, and from each stage
/// scheduled, until the cutscene has played; then it is on again with an important save.
class QuestsController final : public IQuestProgress {
public:
    /// Throws when the quest is not active.
    void StartQuest(const std::string& questId);
    void StartQuest(const Ref<QuestData>& quest);
    /// Marks the next stage bought, without paying: QuestsHelper pays. Throws when the quest is not active.
    void PurchaseQuestStage(const std::string& questId);
    void PurchaseQuestStage(const Ref<QuestData>& quest);
    bool TryStartQuests() override;
    /// Ends the stage that has just played, and the quest after its last one, with its reward. Gives the reward's
    /// members, if it was paid.
    std::vector<Ref<RewardDef>> FinishQuest(const Ref<QuestData>& quest);
    /// The prehistory has played, or there is none; a quest without stages finishes at once.
    void EndPrehistory(const Ref<QuestData>& quest);
    /// Starts again the ready quests that lost their cutscene, and unlocks the new ones. True when any was started.
    bool UpdateNewQuests() override;
    /// Clears the finished quests away, keeping the order of the others.
    void RemoveFinishedQuests();
    int GetRemainingQuestsCount() const override;
    /// How many of the day's quests are completed.
    int CalculateCompletedDayQuests(const Ref<DayDef>& day) const;
    /// How many quests the day has.
    int GetTotalNeededProgress(const Ref<DayDef>& day) const;

    /// A quest was started; its prehistory is due.
    Event<Ref<QuestData>> QuestStarted;
    /// A stage of the quest has played, the last or not.
    Event<Ref<QuestData>> QuestEnded;

private:
    Ref<QuestData> GetActiveQuest(const std::string& questId) const;

    Inject<IAnalyticsService> _analytics;
    Inject<QuestsData> _quests;
    /// The player also needs the controller.
    LazyInject<IQuestPlayer> _player;
    Inject<IGameStateController> _gameState;
    Inject<RewardsController> _rewards;
};

namespace QuestsHelper {

/// Pays for the quest's next stage and buys it, unless it is bought already. Throws when the player cannot afford
/// it, and then buys nothing.
void PurchaseQuestStage(const Ref<QuestData>& quest, ResourcesData& resources, QuestsController& controller);

} // namespace QuestsHelper

/// Unlocks the new quests and, unless a tutorial plays, schedules the stages that can play. When either did
/// something, the follow-up step runs after a delay.
class InitQuestTask final : public AsyncInitializationTask {
public:
    InitQuestTask() = default;
    InitQuestTask(Ref<AsyncInitializationTask> followUp, float delaySeconds);

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Ref<AsyncInitializationTask> _followUp;
    float _delaySeconds = 0;
    Inject<QuestsController> _controller;
    Inject<ITutorials> _tutorials;
};

/// Moves the current day on, and repairs the days on record, unless the day has a gift that the dashboard has still to
/// give. A failure is logged.
class UpdateCurrentDayTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<QuestsData> _quests;
};

void InstallQuests(Container& container);

} // namespace TansyBrook
