/*
 * Runs a queue step that asks the controller for a fitting tutorial, starts it and then hides the
 * loading screen; with nothing to start, the screen is left as it is.
 */
#include "quests/tutorial/play_tutorial_task.h"

#include "core/logging/log.h"
#include "launch/loading_screen.h"
#include "quests/tutorial/tutorial_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PlayTutorialTask) {}

Task<> PlayTutorialTask::RunAsync(Any, ProgressCallback) {
    try {
        co_await Run();
    } catch (const OperationCancelled&) {
        // Passed on so that the awaiting queue sees the cancellation; the handler below would
        // swallow it.
        throw;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

Task<> PlayTutorialTask::Run() {
    if (_controller->IsPlaying())
        co_return;
    const Ref<TutorialDef> def = _controller->GetAppropriateTutorial(_placement);
    if (!def)
        co_return;
    _controller->StartTutorial(def, _placement);
    co_await _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
}

} // namespace TansyBrook
