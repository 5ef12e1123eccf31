#pragma once

#include <string>
#include <unordered_set>

#include "model/quests/quest_progress.h"
#include "runtime/objects/event.h"
#include "runtime/objects/object.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;

class IScenariosController;
class QuestData;
class QuestsController;
class QuestsData;
struct QuestScenarioDef;

/// Plays a quest's cutscenes, one at a time: its prehistory, then each stage bought. The quests controller schedules
/// on it and hears back when a cutscene has played.
class IQuestPlayer : public IQuestPlayback {
public:
    /// False at once while nothing plays; otherwise true once the run has ended.
    virtual Task<bool> UntilEnded() const = 0;
    /// Whether the quest has a cutscene scheduled that has not played yet.
    virtual bool IsScheduled(const Ref<QuestData>& quest) const = 0;
    /// Schedules the quest's next step: its prehistory while it is ready, else its current stage once bought and its
    /// goals pass. It does not ask IsScheduled.
    virtual IQuestPlayer& Enqueue(Ref<QuestData> quest) = 0;
    /// A quest without a prehistory ends it at once, with no cutscene.
    virtual void EnqueuePrehistory(Ref<QuestData> quest) = 0;
    virtual void EnqueueScenario(Ref<QuestData> quest, Ref<QuestScenarioDef> scenario) = 0;

    /// As a run of cutscenes is about to start.
    Event<> BeforePlaying;
    /// After each cutscene of a quest.
    Event<> OnScenarioPlayed;
    /// Once the run has ended.
    Event<> OnPlayingCompleted;
};

/// Turns a quest's steps into requests on the scenarios controller. The quest stays scheduled until its step's
/// ending has run on the quests controller. A chain of steps that schedule one another within one run of the
/// controller gives one BeforePlaying and one OnPlayingCompleted.
class QuestPlayer final : public IQuestPlayer {
public:
    bool IsPlaying() const override;
    Task<bool> UntilEnded() const override;
    bool IsScheduled(const Ref<QuestData>& quest) const override;
    IQuestPlayer& Enqueue(Ref<QuestData> quest) override;
    void EnqueuePrehistory(Ref<QuestData> quest) override;
    void EnqueueScenario(Ref<QuestData> quest, Ref<QuestScenarioDef> scenario) override;

private:
    enum class Ending { Prehistory, Stage };

    void Schedule(const Ref<QuestData>& quest, const std::string& key, Ending ending);
    /// The altered path whose restriction passes first, or the key itself.
    std::string ResolvePath(const std::string& key) const;
    Task<> WatchQueueEnd();
    void OnPlayed(Ref<QuestData> quest, Ending ending);
    /// A finish-day stage completes its day as it ends, so that the day is saved completed with its quest's end. A day
    /// on record already, as an older save may have it with the stage still to play, is left alone.
    void CompleteDayOfStage(const QuestData& quest);

    Inject<QuestsController> _controller;
    Inject<CommandExecutor> _commands;
    Inject<IScenariosController> _scenarios;
    Inject<QuestsData> _quests;
    /// The ids of the quests with a step scheduled and not yet played.
    std::unordered_set<std::string> _playingQueue;
};

} // namespace TansyBrook
