#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameStateController;
class IAdvertisingIdProvider;
class IWindowsService;
class LoadingScreen;
class PlayerData;
class RewardsController;

/// Replaces the local copy with the file that the launch argument "--statePath" names.
class OverrideLocalStateTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameStateController> _controller;
};

/// Tells the save server who is playing and restores the model. It never ends for a state of a newer build; any other
/// state that cannot be read is set aside, and the game goes on with a new player.
class RestoreStateTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameStateController> _controller;
    Inject<IAdvertisingIdProvider> _advertisingId;
    Inject<IWindowsService> _windows;
};

/// Stores a new player, although saving is still disabled.
class CreateLocalStateIfNotExistsTask final : public AsyncInitializationTask {
public:
    explicit CreateLocalStateIfNotExistsTask(std::string reason = "unknown") : _reason(std::move(reason)) {}
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameStateController> _controller;
    std::string _reason;
};

/// Notes the device's advertising id in the player's profile.
class LoadAdvertisementIdTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<PlayerData> _player;
    Inject<IAdvertisingIdProvider> _advertisingId;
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

/// Given the PlayingLevelData of a picture that has ended, saves; a completed picture makes the save important.
class SaveGameOnLevelEndTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameStateController> _controller;
};

} // namespace TansyBrook
