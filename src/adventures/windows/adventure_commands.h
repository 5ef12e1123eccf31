// The small commands that screens, the cutscene queue and the lessons use to act on the loaded adventure.
#pragma once

#include <vector>

#include "adventures/windows/adventures_screen.h"
#include "core/commands/command.h"

namespace TansyBrook {

class AdventureInputsProcessor;
class AdventureLoader;
class CommandExecutor;
class IGameStateController;
class ItemConverter;
class LevelItemFactory;
class ObjectiveData;
class ObjectiveHintSystem;
class IRewardResult;

/// Stops whatever the player is doing in the level: the character's pending interaction, a shown objective hint and a
/// running conversion of items into a picture. An error is logged.
class CancelAdventureInteractionsCommand final : public IExecutableCommand {
public:
    void Execute() override;

private:
    /// Only a loaded level has these.
    OptionalInject<AdventureInputsProcessor> _inputs;
    OptionalInject<ObjectiveHintSystem> _hintSystem;
    OptionalInject<ItemConverter> _itemConverter;
};

/// Flies the pictures that a chest gave to the main screen's play button, one after another, and ends once all have
/// landed. Whatever is not a picture stays where it is, but still counts for the delays.
class ClaimChestDropCommand final : public IExecutableAsyncCommand {
public:
    static constexpr float DelayBetweenDrops = 0.1f;
    static constexpr float FlightSeconds = 0.3f;
    static constexpr char EffectKey[] = "ResourceEffects/PictureToPoint";

    explicit ClaimChestDropCommand(std::vector<Ref<IRewardResult>> rewardResults)
        : _rewardResults(std::move(rewardResults)) {}

    Task<> Execute() override;

private:
    Inject<LevelItemFactory> _levelItemsFactory;
    Inject<Container> _instantiator;
    std::vector<Ref<IRewardResult>> _rewardResults;
};

/// Points the player at what an objective asks for.
class HintObjectiveCommand final : public IExecutableCommand {
public:
    explicit HintObjectiveCommand(Ref<ObjectiveData> objectiveData) : _objectiveData(std::move(objectiveData)) {}

    void Execute() override;

private:
    Inject<ObjectiveHintSystem> _hintSystem;
    Ref<ObjectiveData> _objectiveData;
};

/// Opens the list of the adventures that the player may enter.
class ShowAdventuresScreenCommand final : public IExecutableCommand {
public:
    void Execute() override;

private:
    Inject<AdventuresScreen::Factory> _windowFactory;
};

/// Leaves the adventure: stops what runs in the level, saves to the server and unloads the level in the background.
class UnloadAdventureCommand final : public IExecutableCommand {
public:
    void Execute() override;

private:
    Task<> UnloadInBackground();

    Inject<IGameStateController> _gameStateSaver;
    Inject<CommandExecutor> _commandExecutor;
    Inject<AdventureLoader> _loader;
};

} // namespace TansyBrook
