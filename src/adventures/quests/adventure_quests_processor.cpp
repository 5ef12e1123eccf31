#include "adventures/quests/adventure_quests_processor.h"

#include "adventures/controller/adventure_level.h"
#include "adventures/interactions/interactable.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "core/logging/log.h"
#include "quests/tutorial/tutorial_controller.h"

// TODO(adventures): the quest and objective records of the adventure data land here, and with them the bodies that
// read them.

namespace TansyBrook {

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

std::string CompletedObjectiveData::ToString() const {
    return {};
}

void AdventureQuestsProcessor::Initialize() {
    RunUpdateTask(0);
    for (const Ref<IInteractable>& object : _level->InteractableObjects())
        object->Interacted.Subscribe(this, &AdventureQuestsProcessor::OnChanged);
    _tutorialController->TutorialFinished.Subscribe(this, &AdventureQuestsProcessor::OnChanged);
}

void AdventureQuestsProcessor::Dispose() {
    _isDisposed = true;
    if (const Ref<TutorialController> tutorials = _tutorialController.Get())
        tutorials->TutorialFinished.UnsubscribeAll(this);
}

void AdventureQuestsProcessor::OnChanged() {
    RunUpdateTask(QuestUpdateDelay);
}

void AdventureQuestsProcessor::RunUpdateTask(double delay) {
    if (_isDisposed || !_updateTask.IsCompleted())
        return;
    _updateTask = UpdateQuestsAsync(delay);
}

bool AdventureQuestsProcessor::CanStartQuest(const Ref<AdventureQuestDef>&) const {
    return false;
}

bool AdventureQuestsProcessor::IsQuestStarted(const std::string&) const {
    return false;
}

Task<> AdventureQuestsProcessor::UpdateQuestsAsync(double delay) {
    try {
        if (delay > 0)
            co_await Delay(delay);
        co_await UpdateRecursivelyAsync();
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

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

Task<> AdventureQuestsProcessor::UpdateRecursivelyAsync() {
    for (;;) {
        while (CheckQuestObjects()) {
        }
        if (!CheckQuestsCompletion())
            break;
    }
    TryStartNewQuests();
    co_await NextFrame();
}

bool AdventureQuestsProcessor::CheckQuestObjects() {
    return false;
}

bool AdventureQuestsProcessor::CheckQuestsCompletion() {
    return false;
}

void AdventureQuestsProcessor::CompleteObjective(const Ref<AdventureQuestData>&,
                                                 const Ref<TansyBrook::ObjectiveData>&) {}

void AdventureQuestsProcessor::CompleteQuest(Ref<AdventureQuestData>) {}

Task<> AdventureQuestsProcessor::CompleteAfterCutscene(Task<> cutscene, Ref<AdventureQuestData>) {
    co_await cutscene;
    UpdateRecursively();
}

void AdventureQuestsProcessor::TryStartNewQuests() {}

void AdventureQuestsProcessor::StartNewQuest(Ref<AdventureQuestDef>) {}

Task<> AdventureQuestsProcessor::StartAfterCutscene(Task<> cutscene, Ref<AdventureQuestData>) {
    co_await cutscene;
    RunUpdateTask(0);
}

} // namespace TansyBrook
