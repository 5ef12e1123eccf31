// The steps that play the intro once an installation. A queue that wants it runs both, in this order.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IInputService;
class LoadingScreen;

/// Loads the intro unless it has been seen.
class LoadIntroIfNeededTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any, ProgressCallback) override;
};

/// Plays it and marks it as seen. A failure is logged, and the intro is then offered again at the next start.
class PlayIntroTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any, ProgressCallback) override;

private:
    /// So that the tap that skipped the video does not run on into the game.
    Task<> LockInputBriefly();

    Inject<LoadingScreen> _loadingScreen;
    Inject<IInputService> _inputService;
    Inject<Container> _container;
};

} // namespace TansyBrook
