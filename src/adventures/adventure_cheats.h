// The testers' commands of the adventures: enter one, forget their lessons, their progress and their items, open
// every area of the loaded level, and finish the current one.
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
class CommandExecutor;
class GameDef;
class ICheatableItemsData;
class IGameStateController;
class TutorialsData;

/// Adds the commands of this file to the menu: one load for each adventure of the definitions, then the resets, the
/// unlock and the finish.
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

/// Ends the current adventure at once, inside its level or outside: leaves the menu, shows the epilogue, pays the
/// completion reward whether or not it was paid before, then completes the adventure and its event and saves. Locked
/// while no adventure is current (a running adventure event makes its own current); a tap then only logs that there is
/// none.
class FinishCurrentAdventureCheat final : public AdventureCheat {
public:
    std::string Name() const override { return "Finish current adventure"; }
    bool IsLocked() const override;
    void Execute() override;

private:
    Inject<AdventuresData> _adventures;
    Inject<CommandExecutor> _commands;
};

} // namespace TansyBrook
