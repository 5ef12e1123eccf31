#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AbTestsController;
class ChooseGameStateWindow;
class GameData;
class IAnalyticsService;
class IGameStateController;
class IKeyValueStorage;
class IWindowsService;
enum class StateOrigin;

/// Keeps the player from playing on a stale model: a conflict is put to them, and a local copy that was replaced
/// restarts the game.
class CheckIfRemoteStateResolveNeeded final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Task<> ResolveStateAsync();
    Task<> OnConfirmCallback(StateOrigin origin, Ref<ChooseGameStateWindow> window);
    Task<> ReloadAppAsync();

    Inject<IAnalyticsService> _analytics;
    Inject<GameData> _gameData;
    Inject<IGameStateController> _controller;
    Inject<IWindowsService> _windows;
    Inject<AbTestsController> _abTests;
    Inject<IKeyValueStorage> _storage;
};

} // namespace TansyBrook
