// The testers' commands of the adventures: enter one, forget their lessons, their progress and their items, and open
// every area of the loaded level.
#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureController;
class AdventureLoader;
class AdventuresData;
class GameDef;
class ICheatableItemsData;
class IGameStateController;
class TutorialsData;

/// Adds the commands of this file to the menu: one load for each adventure of the definitions, then the resets and the
/// unlock.
void AddAdventureCheats(CheatList& list);

/// The adventures' commands all show under one category.
class AdventureCheat : public ICheat {
public:
    const std::vector<std::string>& Tags() const final { return _tags; }

private:
    std::vector<std::string> _tags = {"Adventures"};
};

/// Leaves the menu and enters the adventure through the loader, as its window does; from the main screen too, with no
/// event running. A tap while an adventure is loading or loaded does nothing more.
class LoadAdventureCheat final : public AdventureCheat {
public:
    explicit LoadAdventureCheat(std::string adventureId) : _adventureId(std::move(adventureId)) {}

    std::string Name() const override { return "Load: " + _adventureId; }
    void Execute() override;

private:
    Inject<AdventureLoader> _loader;
    std::string _adventureId;
};

/// Forgets the finished lessons that play in an adventure, so that each plays again, and saves at once.
class ResetAdventureTutorialsCheat final : public AdventureCheat {
public:
    std::string Name() const override { return "Reset Tutorials (Adventures)"; }
    void Execute() override;

private:
    Inject<TutorialsData> _tutorials;
    Inject<GameDef> _gameDef;
    Inject<IGameStateController> _gameState;
};

/// Forgets every adventure entered and finished, but keeps the current one current, so that a loaded level stays
/// whole. Saved with the next save.
class ResetAdventresCheat final : public AdventureCheat {
public:
    std::string Name() const override { return "Reset Adventures"; }
    void Execute() override;

private:
    Inject<AdventuresData> _adventures;
};

/// Drops every adventure item the player holds. Saved with the next save.
class ResetAdventureItemsCheat final : public AdventureCheat {
public:
    std::string Name() const override { return "Reset Items"; }
    void Execute() override;

private:
    Inject<ICheatableItemsData> _items;
};

/// Opens every area of the loaded level as its condition would: the fog lifts and the objects inside become usable.
/// Only for this visit: nothing is saved, and the next load locks again the areas whose conditions do not hold. Outside
/// a level it does nothing.
class UnlockAdventureAreasCheat final : public AdventureCheat {
public:
    std::string Name() const override { return "Unlock Areas"; }
    void Execute() override;

private:
    Inject<AdventureController> _controller;
};

} // namespace TansyBrook
