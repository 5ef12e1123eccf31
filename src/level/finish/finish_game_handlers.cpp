/*
 * Ends a completed or failed game and then runs its closing steps strictly one after another, up
 * to the unloading and the release of the lock; Handle starts this and does not wait for it.
 */
#include "level/finish/finish_game_handlers.h"

#include "level/ad_tasks.h"
#include "level/finish/end_of_level_tasks.h"
#include "level/lobby_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

/// Ends the game and runs the steps that follow, but for those whose names the picture lists to be skipped.
Task<> Finish(Ref<Container> container, Ref<LobbyController> lobby, Ref<FinishGameCommand> command, bool isCompleted) {
    const Task<> featuresFinished = command->GameFinishTask();
    // One instance stands in the list twice: its first run locks the screen and its second frees
    // it.
    const auto switchLock = container->Create<SwitchDrawingScreenActivityTask>();
    std::vector<Ref<AsyncInitializationTask>> steps{container->Create<ClosePixelScreenTask>(), switchLock};
    if (isCompleted)
        steps.push_back(container->Create<ShowGameCompleteScreenTask>(featuresFinished, command));
    steps.push_back(container->Create<UnloadGameTask>());
    steps.push_back(switchLock);
    container->Create<ShowAdOnGameUnloadWorker>("EndLevel")->Arm();

    const Ref<EndGameResult> result = lobby->EndGame(isCompleted, !isCompleted);
    for (const Ref<AsyncInitializationTask>& step : steps) {
        const auto named = step.As<INamedTask>();
        // Steps without a name, such as UnloadGameTask, cannot be skipped. Listing "Disable
        // DrawingScreen" drops both runs of the lock, so it stays balanced.
        if (!named || !std::ranges::count(command->SkipScreens, named->Name()))
            co_await step->RunAsync(result, {});
    }
}

} // namespace

void FinishGameSuccessCommandHandler::Handle(Ref<FinishGameSuccessCommand> command) {
    Finish(_container, _lobby, command, true);
}

void FinishGameFailCommandHandler::Handle(Ref<FinishGameFailCommand> command) {
    Finish(_container, _lobby, command, false);
}

} // namespace TansyBrook
