#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameStateController;
class IAdvertisingIdProvider;
class PlayerData;

/// Replaces the local copy with the file that the launch argument "--statePath" names.
class OverrideLocalStateTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameStateController> _controller;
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

/// Given the PlayingLevelData of a picture that has ended, saves; a completed picture makes the save important.
class SaveGameOnLevelEndTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<GameStateController> _controller;
};

} // namespace TansyBrook
