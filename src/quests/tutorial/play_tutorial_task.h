#pragma once

#include "core/queues/async_initialization_task.h"
#include "defs/quests/tutorial_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class LoadingScreen;
class TutorialController;

/// A step of a queue that starts the tutorial of its placement, unless one plays already, and takes the loading screen
/// down so that the tutorial is seen. A failure is logged and the queue goes on.
class PlayTutorialTask final : public AsyncInitializationTask {
public:
    explicit PlayTutorialTask(TutorialPlacement placement) : _placement(placement) {}

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> Run();

    TutorialPlacement _placement;
    Inject<TutorialController> _controller;
    Inject<LoadingScreen> _loadingScreen;
};

} // namespace TansyBrook
