#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

class FinishGameCommand;
class ICoreGameplayLoader;
class IMascot;
class IWindowsService;
class LobbyController;
class WindowManager;

/// A step between the end of a game and the meta game. It logs its own failure, so that the player always gets back.
class EndOfLevelTask : public AsyncInitializationTask {
public:
    /// `args` is the EndGameResult.
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) final;

private:
    virtual Task<> Execute(Any args) = 0;
};

/// Starts hiding the painting screen.
class ClosePixelScreenTask final : public EndOfLevelTask, public INamedTask {
    std::string Name() const override { return "CollectGold"; }
    Task<> Execute(Any args) override;

    Inject<WindowManager> _windowManager;
};

/// Locks the painting screen's elements when it is first run, and frees them the next time.
class SwitchDrawingScreenActivityTask final : public EndOfLevelTask, public INamedTask {
    std::string Name() const override { return "Disable DrawingScreen"; }
    Task<> Execute(Any args) override;

    const std::string _groupId = Guid::NewGuid().ToString();
    bool _isLocked = false;
};

/// Presents the picture and its rewards tagged "Core".
class ShowGameCompleteScreenTask final : public EndOfLevelTask, public INamedTask {
public:
    ShowGameCompleteScreenTask(Task<> finishTask, Ref<FinishGameCommand> command)
        : _finishTask(std::move(finishTask)), _command(std::move(command)) {}

private:
    std::string Name() const override { return "GameComplete"; }
    Task<> Execute(Any args) override;

    Inject<IWindowsService> _windows;
    Inject<ICoreGameplayLoader> _loader;
    Task<> _finishTask;
    Ref<FinishGameCommand> _command;
};

class UnloadGameTask final : public EndOfLevelTask {
    Task<> Execute(Any args) override;

    Inject<LobbyController> _lobby;
    Inject<IMascot> _mascot;
};

/// Back in the meta game, presents the rewards tagged "Meta" of the EndGameResult that it is run with.
class ShowGameRewardsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IWindowsService> _windows;
};

} // namespace TansyBrook
