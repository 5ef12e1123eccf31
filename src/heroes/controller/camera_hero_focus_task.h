// The start-up step that opens the cottage on the main hero.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class HeroesController;
class WorldView;

/// Puts the world's camera on the first of the story's heroes when it is in the scene, running; otherwise the camera
/// stays, as it does while the hero waits off-stage. Completes at once; a failure is logged and never stops the queue.
class CameraHeroFocusTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<HeroesController> _heroes;
    Inject<WorldView> _worldView;
};

} // namespace TansyBrook
