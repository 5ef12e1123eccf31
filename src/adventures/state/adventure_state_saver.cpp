/*
 * Moves the level's changes between its savers and the adventure's record. Initialize indexes the
 * savers by id and restores the record into them; from then on a save of the game state, the
 * autosave's included, first triggers Save, which rebuilds the record from the savers. Dispose
 * ends this without a last save.
 */
#include "adventures/state/adventure_state_saver.h"

#include <fmt/format.h>

#include "adventures/controller/adventure_level.h"
#include "adventures/state/adventure_autosave.h"
#include "adventures/state/savable.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/records/common_def.h"
#include "engine/scene/scene_object.h"
#include "model/adventures/adventures_data.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

void AdventureStateSaver::Initialize() {
    // TryAdd keeps an existing entry, so savers left from an earlier call would win over the new
    // level's.
    _savers.Clear();
    const Ref<AdventureLevel> level = _level.Get().As<AdventureLevel>();
    if (!level)
        throw std::logic_error("The level's state is kept only on an AdventureLevel");
    for (const Ref<ISavable>& saver : level->Node()->GetComponentsInChildren<ISavable>(true)) {
        const std::string id = saver->Guid();
        if (id.empty()) {
            Log::Error("[AdventureStateSaver]: a saver of the level has no persistent id; its state is not kept");
            continue;
        }
        // The baker keeps the ids of a level unique; a doubled one keeps its first object, whose state it saves.
        if (!_savers.TryAdd(id, saver))
            Log::Error(fmt::format("[AdventureStateSaver]: two objects of the level have the id '{}'; only the first "
                                   "keeps its state",
                                   id));
    }
    // Restoring has to precede the subscription and the autosave: Save replaces LevelState whole,
    // so a save before this point would put the level's starting state over the player's.
    if (_adventure->LevelState)
        SetState(*_adventure->LevelState);
    _gameState->BeforeSave.Subscribe(this, &AdventureStateSaver::Save);
    _autosave->RunAutosave(_gameDef->Common->AdventureAutosavePeriodSeconds.Get());
}

void AdventureStateSaver::Dispose() {
    _autosave->StopAutosave();
    _gameState->BeforeSave.Unsubscribe(this, &AdventureStateSaver::Save);
}

// The list is built anew from the savers, so an entry for which SetState found no saver is gone
// after the next save.
void AdventureStateSaver::Save() {
    _adventure->LevelState = GetState();
}

LevelState AdventureStateSaver::GetState() const {
    LevelState state;
    for (const auto& [id, saver] : _savers) {
        std::optional<std::string> text = saver->SerializeState();
        // No value and empty text both mean no entry, so a later restore leaves that object as the
        // level made it.
        if (text && !text->empty())
            state.objectsStates.push_back({.Id = id, .State = std::move(*text)});
    }
    return state;
}

void AdventureStateSaver::SetState(const LevelState& state) {
    for (const StateContainer& container : state.objectsStates) {
        const Ref<ISavable>* saver = _savers.Find(container.Id);
        if (!saver)
            continue;
        try {
            (*saver)->DeserializeState(container.State);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("[AdventureStateSaver]: the saved state of '{}' is skipped, it cannot be read: {}",
                                   container.Id, error.what()));
        }
    }
}

} // namespace TansyBrook
