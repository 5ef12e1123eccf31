#pragma once

#include "core/commands/command.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAdsController;
class IGameMode;
class IGlobalEventsService;
class ILocalizationService;
class INativeToasts;
class ITutorials;
class IWindowsService;
class LevelData;
class LobbyController;
class StoryGameModeFactory;

/// Offers the lesson of the start window, opens the start window of a picture, and ends when that closes. It never
/// fails: an error is logged.
class PlayLevelCommand final : public IExecutableAsyncCommand {
public:
    explicit PlayLevelCommand(Ref<LevelData> level, Callback<void()> onPlay = {}, Callback<void()> onCancel = {})
        : _level(std::move(level)), _onPlay(std::move(onPlay)), _onCancel(std::move(onCancel)) {}

    Task<> Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<StoryGameModeFactory> _gameModes;
    LazyInject<INativeToasts> _toasts;
    LazyInject<ILocalizationService> _localization;
    /// None where the story's tutorial is not installed.
    OptionalInject<ITutorials> _tutorials;
    Ref<LevelData> _level;
    Callback<void()> _onPlay;
    Callback<void()> _onCancel;
};

/// Leaves the meta game for a picture. Throws while another is running.
class StartLevelCommand final : public IExecutableCommand {
public:
    explicit StartLevelCommand(Ref<IGameMode> gameMode) : _gameMode(std::move(gameMode)) {}

    void Execute() override;

private:
    static constexpr const char* AdPlacementId = "StartLevel";

    Inject<IAdsController> _ads;
    Inject<LobbyController> _lobby;
    Inject<IGlobalEventsService> _globalEvents;
    Ref<IGameMode> _gameMode;
};

/// Offers to go back into a picture; with none it does nothing.
class ShowContinueLevelPopupCommand final : public IExecutableCommand {
public:
    explicit ShowContinueLevelPopupCommand(Ref<LevelData> level) : _level(std::move(level)) {}

    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    Ref<LevelData> _level;
};

/// Puts the running picture aside, with its progress, and returns to the meta game.
class AbortGameCommand final : public IExecutableCommand {
public:
    void Execute() override;

private:
    static constexpr const char* AdPlacementId = "EndLevelAbort";

    Task<> LeaveGame();

    Inject<IAdsController> _ads;
    Inject<LobbyController> _lobby;
};

} // namespace TansyBrook
