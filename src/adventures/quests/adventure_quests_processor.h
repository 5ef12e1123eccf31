// Runs the quests of the loaded adventure: starts those whose conditions pass, completes objectives, quests and quest
// objects, and queues the cutscenes that go with each step.
#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureData;
class AdventureLevel;
class AdventureLevelAreas;
class AdventureQuestData;
class AdventureScenarioPlayer;
class AdventuresData;
class IAdventureFinisher;
class IAdventureItemsController;
class ObjectiveData;
class QuestObjectData;
class TutorialController;
struct AdventureQuestDef;

/// An objective that has just completed, of a quest or of a quest object.
struct CompletedObjectiveData {
    static CompletedObjectiveData OfQuest(Ref<AdventureQuestData> quest, Ref<TansyBrook::ObjectiveData> objective);
    static CompletedObjectiveData OfQuestObject(Ref<TansyBrook::QuestObjectData> questObject,
                                                Ref<TansyBrook::ObjectiveData> objective);

    /// "[Completed Quest Objective. QuestId: ..., ObjectiveId: ...]", or the same of a quest object.
    std::string ToString() const;

    bool IsQuestObjective = false;
    bool IsQuestObjectObjective = false;
    Ref<AdventureQuestData> QuestData;
    Ref<TansyBrook::QuestObjectData> QuestObjectData;
    Ref<TansyBrook::ObjectiveData> ObjectiveData;
};

/// One a loaded level. It has no timer: it looks again half a second after the level's objects are used, an area
/// opens, the items change or a tutorial ends, and after each of its own steps. It never saves.
class AdventureQuestsProcessor final : public virtual Object {
public:
    /// Seconds of game time between a change and the look it causes.
    static constexpr double QuestUpdateDelay = 0.5;

    /// Called once by the level's container when the level's services exist: a first look at once, then the quests
    /// saved as Pending complete (their end cutscene plays again), then it starts to listen.
    void Initialize();
    /// Starts a look after `delay` seconds, unless the last one started has not ended: one still waiting covers the
    /// change, one in the frame wait at the end of its pass does not.
    void RunUpdateTask(double delay);
    /// Not started yet, and its start condition passes.
    bool CanStartQuest(const Ref<AdventureQuestDef>& quest) const;
    bool IsQuestStarted(const std::string& questId) const;
    /// Stops listening: the items and the tutorials outlive the level.
    void Dispose() override;

    /// A quest record was just made, before its start cutscene.
    Event<Ref<AdventureQuestData>> QuestBecameActive;
    /// Its start cutscene has played, or it had none.
    Event<Ref<AdventureQuestData>> QuestStarted;
    Event<CompletedObjectiveData> ObjectiveCompleted;
    /// Its end cutscene has played, or it had none, and it is Completed.
    Event<Ref<AdventureQuestData>> QuestCompleted;

private:
    /// Completes the quests saved as Pending.
    void InitializeQuests();
    Task<> UpdateQuestsAsync(double delay);
    /// A pass outside the update task, which runs even while another update waits.
    void UpdateRecursively();
    Task<> UpdateRecursivelyAsync();
    Task<> LoggedPass();
    bool CheckQuestObjects();
    bool CheckQuestsCompletion();
    void TryStartNewQuests();
    void StartNewQuest(Ref<AdventureQuestDef> def);
    void CompleteObjective(const Ref<AdventureQuestData>& quest, const Ref<TansyBrook::ObjectiveData>& objective);
    void CompleteQuest(Ref<AdventureQuestData> quest);
    Task<> StartAfterCutscene(Task<> cutscene, Ref<AdventureQuestData> quest);
    Task<> CompleteAfterCutscene(Task<> cutscene, Ref<AdventureQuestData> quest);
    void OnChanged();

    Inject<AdventureData> _adventureData;
    Inject<AdventuresData> _adventuresData;
    Inject<IAdventureItemsController> _items;
    Inject<AdventureScenarioPlayer> _scenarioPlayer;
    Inject<AdventureLevelAreas> _levelAreas;
    Inject<AdventureLevel> _level;
    Inject<TutorialController> _tutorialController;
    /// Asked at the end of every pass whether the adventure is over.
    Inject<IAdventureFinisher> _adventureFinisher;
    Task<> _updateTask;
    bool _isDisposed = false;
};

} // namespace TansyBrook
