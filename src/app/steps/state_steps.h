// The steps of the saved state that put something before the player.
#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameStateController;
class IAdvertisingIdProvider;
class ISocialServiceController;
class IWindowsService;
class LoadingScreen;
class QuestsData;
class RewardsController;

/// Tells the save server who is playing and restores the model. It never ends for a state of a newer build; any other
/// local state that cannot be read is set aside, and the game goes on from the save server's copy of the player or,
/// without one, with a new player.
class RestoreStateTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    void MarkIntroViewedIfPlayed();

    Inject<GameStateController> _controller;
    Inject<IAdvertisingIdProvider> _advertisingId;
    Inject<ISocialServiceController> _social;
    Inject<IWindowsService> _windows;
    Inject<QuestsData, InjectMode::Lazy> _quests;
};

/// Shows and pays the gift that the save server sent, once, and confirms it. A failure is only logged.
class ApplyRemoteRewardsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> Present(std::string gift);

    Inject<GameStateController> _controller;
    Inject<RewardsController> _rewards;
    Inject<IWindowsService> _windows;
    Inject<LoadingScreen> _loadingScreen;
};

} // namespace TansyBrook
