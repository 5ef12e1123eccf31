#pragma once

#include "binding/collection.h"
#include "catalogue/pictures/level_item.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class CommandExecutor;
class GameDef;
class ISubscriptionWindows;
class ResourcesData;
class StoryGameModeFactory;

/// Tiles of which the view centres one, and the button that goes straight into that picture for gameplay energy.
class PictureStrip final : public Context {
public:
    /// `continueButton` is the tween target to which the energy flies.
    explicit PictureStrip(std::string continueButton) : _continueButton(std::move(continueButton)) {}

    void MarkAllViewed();
    /// Starts at most one picture in the strip's life.
    Task<> OnContinueEnergyClick();
    void Dispose() override;

    const Ref<Collection<LevelItem>> Levels = New<Collection<LevelItem>>();
    /// Written by the view.
    const Ref<Property<int>> CurrentLevelIndexProperty = New<Property<int>>(-1);
    const Ref<Property<bool>> ContinueAvailableProperty = New<Property<bool>>();
    const Ref<Property<int>> ContinueGameplayEnergyCostProperty = New<Property<int>>();
    const Ref<Property<bool>> HasEnoughGameplayEnergyProperty = New<Property<bool>>();

private:
    void Setup() override;
    void UpdateGameplayEnergyValues();
    void OnCurrentLevelIndexChange();
    /// None, with an error logged, while the index names no tile.
    Ref<LevelItem> CurrentTile() const;

    Inject<Container> _container;
    Inject<CommandExecutor> _commands;
    Inject<GameDef> _gameDef;
    Inject<ResourcesData> _resources;
    Inject<StoryGameModeFactory> _gameModes;
    Inject<ISubscriptionWindows> _subscription;
    std::string _continueButton;
    bool _isStarted = false;
    /// The subscription's offer for a locked premium picture is open.
    bool _isOffering = false;
};

} // namespace TansyBrook
