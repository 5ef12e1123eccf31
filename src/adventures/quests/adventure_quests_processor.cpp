/*
 * Drives the adventure's quests: completes objectives whose conditions pass, then quest objects
 * and quests, starts the quests that have become available and lets the finisher try to end the
 * adventure. Changes in areas, interactable objects, items and tutorials all lead to one delayed
 * update that checks everything again. A quest goes from New to Pending when its objectives are
 * done, and to Completed after its end cutscene, which sets off another pass. Progress lives in
 * the adventure's data; this class itself holds just the update task and the disposed flag.
 */
#include "adventures/quests/adventure_quests_processor.h"

#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/events/adventure_event_finisher.h"
#include "adventures/interactions/interactable.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "defs/restriction_def.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "quests/tutorial/tutorial_controller.h"

namespace TansyBrook {

// The types are written with the namespace because the struct's own member ObjectiveData hides the
// type of that name inside this scope.
CompletedObjectiveData CompletedObjectiveData::OfQuest(Ref<AdventureQuestData> quest,
                                                       Ref<TansyBrook::ObjectiveData> objective) {
    return {.IsQuestObjective = true, .QuestData = std::move(quest), .ObjectiveData = std::move(objective)};
}

CompletedObjectiveData CompletedObjectiveData::OfQuestObject(Ref<TansyBrook::QuestObjectData> questObject,
                                                             Ref<TansyBrook::ObjectiveData> objective) {
    return {.IsQuestObjectObjective = true,
            .QuestObjectData = std::move(questObject),
            .ObjectiveData = std::move(objective)};
}

// Whatever is not flagged as a quest objective is printed as a quest object's. Null data gives an
// empty id instead of a failure: "BrokenBridge_1" without an objective ends in "ObjectiveId: ]".
std::string CompletedObjectiveData::ToString() const {
    const std::string objectiveId = ObjectiveData ? ObjectiveData->Def->Id : std::string();
    if (IsQuestObjective)
        return "[Completed Quest Objective. QuestId: " + (QuestData ? QuestData->Def->Id : std::string()) +
               ", ObjectiveId: " + objectiveId + "]";
    return "[Completed QuestObject Objective. QuestObjectId: " +
           (QuestObjectData ? QuestObjectData->Def->Id : std::string()) + ", ObjectiveId: " + objectiveId + "]";
}

void AdventureQuestsProcessor::Initialize() {
    RunUpdateTask(0);
    InitializeQuests();
    for (const Ref<UnlockableArea>& area : _levelAreas->Areas())
        area->LockStateChanged.Subscribe(this, &AdventureQuestsProcessor::OnChanged);
    for (const Ref<IInteractable>& object : _level->InteractableObjects())
        object->Interacted.Subscribe(this, &AdventureQuestsProcessor::OnChanged);
    _items->ItemChanged.Subscribe(this, &AdventureQuestsProcessor::OnChanged);
    _tutorialController->TutorialFinished.Subscribe(this, &AdventureQuestsProcessor::OnChanged);
}

void AdventureQuestsProcessor::InitializeQuests() {
    // A quest whose end cutscene was cut short by the game closing plays it again, and then completes.
    for (const Ref<AdventureQuestData>& quest : _adventureData->Quests->Items()) {
        if (quest->State() == AdventureQuestState::Pending)
            CompleteQuest(quest);
    }
}

void AdventureQuestsProcessor::Dispose() {
    // Cutscenes may still end after this. Their continuations reach RunUpdateTask or
    // UpdateRecursively, and both test the flag, so no new pass begins.
    _isDisposed = true;
    if (const Ref<IAdventureItemsController> items = _items.Get())
        items->ItemChanged.UnsubscribeAll(this);
    if (const Ref<TutorialController> tutorials = _tutorialController.Get())
        tutorials->TutorialFinished.UnsubscribeAll(this);
}

// What changed is not passed on, as a pass checks all objectives anyway. The delay gathers a
// burst: with three items changed in a row, the first sets the task going and the other two are
// covered by its pass.
void AdventureQuestsProcessor::OnChanged() {
    RunUpdateTask(QuestUpdateDelay);
}

// Starts nothing while the previous update is unfinished, whether it is still in its delay or
// already past it. A delay of 0 goes to the pass without waiting.
void AdventureQuestsProcessor::RunUpdateTask(double delay) {
    if (_isDisposed || !_updateTask.IsCompleted())
        return;
    _updateTask = UpdateQuestsAsync(delay);
}

bool AdventureQuestsProcessor::CanStartQuest(const Ref<AdventureQuestDef>& quest) const {
    return !IsQuestStarted(quest->Id) && RestrictionDefUtils::IsPasses(quest->Restriction);
}

// Finds a quest in any state, since completed quests stay in the list. This is what keeps a
// finished quest from being started again.
bool AdventureQuestsProcessor::IsQuestStarted(const std::string& questId) const {
    for (const Ref<AdventureQuestData>& quest : _adventureData->Quests->Items()) {
        if (quest->Def->Id == questId)
            return true;
    }
    return false;
}

Task<> AdventureQuestsProcessor::UpdateQuestsAsync(double delay) {
    try {
        if (delay > 0)
            co_await Delay(delay);
        co_await UpdateRecursivelyAsync();
    } catch (const OperationCancelled&) {
        // Cancellation goes on to whoever holds the task and is not logged as an error; the
        // handler below would otherwise swallow it.
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// Used when a quest completes. Unlike RunUpdateTask it does not look at the update task, so the
// pass runs even while another update is waiting.
void AdventureQuestsProcessor::UpdateRecursively() {
    if (!_isDisposed)
        LoggedPass();
}

Task<> AdventureQuestsProcessor::LoggedPass() {
    try {
        co_await UpdateRecursivelyAsync();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// Quest objects are repeated until nothing changes, then quests are checked; any change there
// sends the loop back, as it may satisfy a condition of a quest object. The loop ends because each
// change completes something that is not visited again. Quests are started only after that, so
// this pass does not check their objectives.
Task<> AdventureQuestsProcessor::UpdateRecursivelyAsync() {
    for (;;) {
        while (CheckQuestObjects()) {
        }
        if (!CheckQuestsCompletion())
            break;
    }
    TryStartNewQuests();
    _adventureFinisher->TryComplete(_adventureData.Get());
    // Keeps the task unfinished until the next frame, and RunUpdateTask starts nothing meanwhile.
    co_await NextFrame();
}

// Tells whether anything was completed, so the caller knows to ask again. An object with no list
// of objectives is skipped and never completed here, while one with an empty list is completed at
// once.
bool AdventureQuestsProcessor::CheckQuestObjects() {
    bool changed = false;
    for (const Ref<QuestObjectData>& questObject : _adventureData->QuestObjects->Data->Items()) {
        if (questObject->IsCompleted() || !questObject->Objectives)
            continue;
        bool allDone = true;
        for (const Ref<ObjectiveData>& objective : questObject->Objectives->Items()) {
            if (!objective->IsCompleted() && RestrictionDefUtils::IsPasses(objective->Def->Condition)) {
                objective->SetIsCompleted(true);
                changed = true;
                ObjectiveCompleted.Raise(CompletedObjectiveData::OfQuestObject(questObject, objective));
            }
            // Read after the step above, so an objective completed just now counts. With one
            // objective done earlier and the other passing now, the object completes in this same
            // call.
            allDone = allDone && objective->IsCompleted();
        }
        if (allDone) {
            questObject->SetIsCompleted(true);
            changed = true;
        }
    }
    return changed;
}

bool AdventureQuestsProcessor::CheckQuestsCompletion() {
    bool changed = false;
    // By index, reading the count each time: a quest that completes at once can start others on the way.
    for (int index = 0; index < _adventureData->Quests->Count(); ++index) {
        const Ref<AdventureQuestData> quest = _adventureData->Quests->At(index);
        // Pending quests are left alone here: their end cutscene is already under way, and
        // checking them again would complete them twice.
        if (quest->State() != AdventureQuestState::New)
            continue;
        bool allDone = true;
        for (const Ref<ObjectiveData>& objective : quest->Objectives->Items()) {
            if (objective->IsCompleted())
                continue;
            if (RestrictionDefUtils::IsPasses(objective->Def->Condition)) {
                CompleteObjective(quest, objective);
                changed = true;
            } else {
                allDone = false;
            }
        }
        if (allDone) {
            CompleteQuest(quest);
            changed = true;
        }
    }
    return changed;
}

void AdventureQuestsProcessor::CompleteObjective(const Ref<AdventureQuestData>& quest,
                                                 const Ref<TansyBrook::ObjectiveData>& objective) {
    // Marked before the cutscene and the event, so a listener finds the objective done and a
    // further pass skips it.
    objective->SetIsCompleted(true);
    _scenarioPlayer->PlayQueued(objective->Def->Cutscene);
    Log::Guard([&] { ObjectiveCompleted.Raise(CompletedObjectiveData::OfQuest(quest, objective)); });
}

void AdventureQuestsProcessor::CompleteQuest(Ref<AdventureQuestData> quest) {
    // Set before the cutscene is queued, so that passes running while it plays do not take the
    // quest up again.
    quest->SetState(AdventureQuestState::Pending);
    CompleteAfterCutscene(_scenarioPlayer->PlayQueued(quest->Def->EndCutscene), std::move(quest));
}

Task<> AdventureQuestsProcessor::CompleteAfterCutscene(Task<> cutscene, Ref<AdventureQuestData> quest) {
    // A failed cutscene leaves the quest Pending, for the next load of the level to try again.
    co_await cutscene;
    // State and last completed quest are written before the event, so listeners read the final
    // values. The pass comes last, to start quests whose restriction this completion has met.
    quest->SetState(AdventureQuestState::Completed);
    _adventuresData->LastCompletedQuest = quest->Def->Id;
    QuestCompleted.Raise(quest);
    UpdateRecursively();
}

void AdventureQuestsProcessor::TryStartNewQuests() {
    for (const Ref<AdventureQuestDef>& def : _adventureData->Def->Quests) {
        if (CanStartQuest(def))
            StartNewQuest(def);
    }
}

void AdventureQuestsProcessor::StartNewQuest(Ref<AdventureQuestDef> def) {
    const auto quest = New<AdventureQuestData>(def);
    // Added before the event and the cutscene: from here on IsQuestStarted finds it, and a pass
    // that runs in between cannot start it a second time.
    _adventureData->Quests->Add(quest);
    QuestBecameActive.Raise(quest);
    StartAfterCutscene(_scenarioPlayer->PlayQueued(def->StartCutscene), quest);
}

Task<> AdventureQuestsProcessor::StartAfterCutscene(Task<> cutscene, Ref<AdventureQuestData> quest) {
    co_await cutscene;
    // Comes after the cutscene, while QuestBecameActive came before it; listeners choose by that
    // difference.
    QuestStarted.Raise(quest);
    RunUpdateTask(0);
}

} // namespace TansyBrook
