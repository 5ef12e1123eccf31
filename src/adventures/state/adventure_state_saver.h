// What the player changed in an adventure level, kept in the adventure's record: gathered from the level's savers at
// every save of the game state, and given back to them when the level comes up.
#pragma once

#include <string>
#include <vector>

#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class AdventureData;
class GameDef;
class IAdventureAutosaveController;
class IAdventureLevelUtility;
class IGameStateController;
class ISavable;
struct LevelState;

class AdventureStateSaver final : public virtual Object {
public:
    /// Gathers the level's savers, restores the saved level state into them, writes the level state before every save
    /// of the game state from now on, and starts the autosave.
    void Initialize();
    /// Stops the autosave and the writing; the last level state written stays in the adventure's record.
    void Dispose() override;

    /// The adventure's record takes the level state of this moment.
    void Save();
    /// One entry for each saver that has something to keep, in the level's order.
    LevelState GetState() const;
    /// Gives each saved entry to the saver of its id. An entry of an object the level no longer has is left out, and
    /// one whose state cannot be read is logged and skipped, so the rest of the level still comes up.
    void SetState(const LevelState& state);

private:
    Inject<AdventureData> _adventure;
    Inject<IAdventureLevelUtility> _level;
    Inject<IGameStateController> _gameState;
    Inject<IAdventureAutosaveController> _autosave;
    Inject<GameDef> _gameDef;
    OrderedMap<std::string, Ref<ISavable>> _savers;
};

} // namespace TansyBrook
