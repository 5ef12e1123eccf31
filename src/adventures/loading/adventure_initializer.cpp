/*
 * Builds three queues for a loaded level and decides when each runs. The first runs once and ends
 * by setting the flag that lets quest updates through. The other two are kept for reuse: a quest
 * change runs the offers queue and then the tutorial queue, while obstacle and dynamite events run
 * the offers queue alone. Initialize has to come before the handlers, since it makes the queues
 * they run.
 */
#include "adventures/loading/adventure_initializer.h"

#include "adventures/dynamite/dynamite.h"
#include "adventures/input/adventure_inputs_processor.h"
#include "adventures/items/item_converter.h"
#include "adventures/loading/loading_tasks.h"
#include "adventures/obstacles/destructable_obstacle_processor.h"
#include "adventures/quests/adventure_quests_processor.h"
#include "adventures/quests/adventure_scenario_player.h"
#include "core/logging/log.h"
#include "core/queues/initialization_queue.h"
#include "model/liveops/events_steps.h"
#include "quests/tutorial/play_tutorial_task.h"
#include "quests/tutorial/tutorial_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureInitializer) {}

void AdventureInitializer::Initialize() {
    // The level's container already answers the service locator: the level's installer pointed it there before the
    // level's services were made, and takes it back when the level goes.
    _initializationQueue = _container->Create<InitializationQueue>(false, "Adventure Initialization");
    _initializationQueue->Add<FocusCameraOnCharacterTask>();
    _initializationQueue->Add<WaitLoadingScreenTask>();
    _initializationQueue->Add(this, [this] { _questsProcessor->Initialize(); }, "Initialize quests");
    _initializationQueue->Add(_eventsSteps->UpdateEvents(*_container));
    _initializationQueue->Add(_eventsSteps->ShowOffers(*_container, OfferPlacement));
    // The condition is handed over as a function and not as a value, so a cutscene that begins
    // after this line can still count.
    _initializationQueue->AddConditional<PlayTutorialTask>({this, [this] { return !_scenarioPlayer->IsPlaying(); }},
                                                           TutorialPlacement::Adventure);

    _updateQuestsQueue = _container->Create<InitializationQueue>(false, "Update Quests");
    _updateQuestsQueue->Add<PlayTutorialTask>(TutorialPlacement::Adventure);

    _updateOffersQueue = _container->Create<InitializationQueue>(false, "Update Offers");
    _updateOffersQueue->Add(_eventsSteps->UpdateEvents(*_container));
    _updateOffersQueue->Add(_eventsSteps->ShowOffers(*_container, OfferPlacement));

    // All three quest events share one handler. Those raised while the first queue is still
    // running are dropped there, because the flag is not set yet.
    _questsProcessor->QuestCompleted.Subscribe(this, &AdventureInitializer::RunQuestsUpdate);
    _questsProcessor->QuestStarted.Subscribe(this, &AdventureInitializer::RunQuestsUpdate);
    _questsProcessor->ObjectiveCompleted.Subscribe(this, &AdventureInitializer::RunQuestsUpdate);
    _tutorialController->TutorialStarted.Subscribe(this, &AdventureInitializer::HandleTutorialStart);
    if (const Ref<DestructableObstacleProcessor> obstacles = _obstacleProcessor.Get())
        obstacles->OnQueueProcessed.Subscribe(this, &AdventureInitializer::UpdateOfferTasks);
    if (const Ref<DynamitesSystem> dynamites = _dynamitesSystem.Get())
        dynamites->OnDynamiteExploded.Subscribe(this, &AdventureInitializer::UpdateOfferTasks);

    // The task is not awaited. It starts last so that the subscriptions above are in place before
    // the first step runs.
    InitializeAsync();
}

Task<> AdventureInitializer::InitializeAsync() {
    // A failing step stops the queue and is logged; the level then never updates its quests.
    co_await _initializationQueue->RunAsync();
    _isInitialized = true;
}

void AdventureInitializer::Dispose() {
    // Each service is fetched and tested before use, so one that is absent is passed over.
    if (const Ref<TutorialController> tutorials = _tutorialController.Get())
        tutorials->TutorialStarted.UnsubscribeAll(this);
    if (const Ref<AdventureQuestsProcessor> quests = _questsProcessor.Get()) {
        quests->QuestCompleted.UnsubscribeAll(this);
        quests->QuestStarted.UnsubscribeAll(this);
        quests->ObjectiveCompleted.UnsubscribeAll(this);
    }
    if (const Ref<DestructableObstacleProcessor> obstacles = _obstacleProcessor.Get())
        obstacles->OnQueueProcessed.UnsubscribeAll(this);
    if (const Ref<DynamitesSystem> dynamites = _dynamitesSystem.Get())
        dynamites->OnDynamiteExploded.UnsubscribeAll(this);
}

void AdventureInitializer::RunQuestsUpdate() {
    // The old source must be cancelled before emplace replaces it, or the update that waits on its
    // token would go on beside the new one. The first event finds no source to cancel.
    if (_questsUpdate)
        _questsUpdate->Cancel();
    _questsUpdate.emplace();
    RunQuestsUpdateQueueAsync(_questsUpdate->Token());
}

// Two quest events in one frame show how updates merge: the first call waits for the next frame
// with its token, the second event cancels that token and starts its own wait, and only the second
// call reaches the queues.
Task<> AdventureInitializer::RunQuestsUpdateQueueAsync(CancellationToken token) {
    if (!_isInitialized)
        co_return;
    try {
        // The changes of one frame come to one update, and a cutscene that one of them queues is under way before
        // the wait looks at the cutscenes.
        co_await NextFrame(token);
        // This wait takes no token, and neither do the queue runs below, so a cancellation during
        // one of them is noticed only by the check that follows it.
        co_await _scenarioPlayer->WhilePlaying();
        if (token.IsCancelled())
            co_return;
        co_await _updateOffersQueue->RunAsync();
        if (token.IsCancelled())
            co_return;
        co_await _updateQuestsQueue->RunAsync();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        // A cancelled wait is the normal end of a replaced update and passes silently above. Other
        // errors are logged here, since RunQuestsUpdate does not await the task.
        Log::Exception(error);
    }
}

void AdventureInitializer::UpdateOfferTasks() {
    UpdateOfferTasksAsync();
}

// Errors are caught inside the task because its caller does not await it and would not see them.
Task<> AdventureInitializer::UpdateOfferTasksAsync() {
    try {
        co_await _updateOffersQueue->RunAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Stops what the player had begun, so that a tutorial does not start in the middle of an
// interaction or a conversion.
void AdventureInitializer::HandleTutorialStart() {
    _inputsProcessor->CancelInteraction();
    _itemConverter->Cancel();
}

} // namespace TansyBrook
