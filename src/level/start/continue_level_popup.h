#pragma once

#include "core/queues/async_initialization_task.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class GameDef;
class LevelData;
class LobbyData;
class ResourcesData;
class StoryGameModeFactory;

/// Offers to go back into an unfinished picture; for players with gameplay energy, at a price.
class ContinueLevelPopup final : public Window {
public:
    explicit ContinueLevelPopup(Ref<LevelData> level);

    void OnContinueButtonClick();
    Task<> OnContinueEnergyClick();
    void OnCloseButtonClick() { Destroy(); }

    Ref<LevelData> CurrentLevel;
    bool GameplayEnergyAvailable;
    int ContinueGameplayEnergyCost = 0;
    const Ref<Property<bool>> HasEnoughGameplayEnergyProperty = New<Property<bool>>();

private:
    void Setup() override;
    void OnActiveChanged(bool isActive) override;
    /// Whether a picture is being played, which the pop-up must leave alone; says so in the log.
    bool IsPictureCurrent() const;

    bool _isPaying = false;
    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<StoryGameModeFactory> _gameModes;
    Inject<GameDef> _gameDef;
    Inject<ResourcesData> _resources;
    Inject<LobbyData> _lobby;
};

/// At start-up, opens the pop-up if the picture played last is unfinished; it does not wait for an answer.
class ShowContinuePopupTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<LobbyData> _lobby;
    Inject<CommandExecutor> _commands;
};

} // namespace TansyBrook
