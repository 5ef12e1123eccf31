/*
 * Registers the menu's commands on pictures and albums and carries them out. AddLevelCheats
 * resolves the album and picture data while the menu is being built and turns each eligible album
 * and each picture into a command of its own. Resetting, completing and granting run straight
 * through and close the menu as their last step. Starting a picture runs as a coroutine instead,
 * and closes the menu only once the start window has been activated.
 */
#include "cheats/commands/level_cheats.h"

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/collections/reward_mutator_def.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/levels_data.h"
#include "cheats/cheat_game_mode.h"
#include "cheats/cheat_window.h"
#include "core/logging/log.h"
#include "defs/catalogue/levels_collection_def.h"
#include "level/start/start_game_window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddLevelCheats(CheatList& list) {
    using enum CheatSlot;
    list.Add<ResetCollectionsCheat>(ResetCollections);
    // The last argument is how many matching pictures stay uncompleted, so 5 spares five of them
    // and 0 completes them all.
    list.Add<CompleteLevelsCheat>(CompleteLevels, std::string("S"), 5);
    list.Add<CompleteLevelsCheat>(CompleteLevels, std::string("S"), 0);
    for (const int leave : {20, 10, 2, 1, 0})
        list.Add<CompleteLevelsCheat>(CompleteLevels, std::string(), leave);
    const Ref<Container>& maker = list.Maker();
    for (const Ref<BaseLevelsCollectionSetDef>& set :
         maker->Resolve<LevelsCollectionData>()->Def()->CollectionsSetsDefs) {
        // Null entries are passed over before they are read. An album without an initial tag, or
        // one owned by default, gets no command.
        if (set && !set->InitialLevelsTag.empty() && !set->IsOwnedByDefault)
            list.Add<AddLevelsCollectionCheat>(AddLevelsCollection, set->Id);
    }
    for (const Ref<LevelData>& level : maker->Resolve<LevelsData>()->Levels())
        list.Add<StartLevelCheat>(StartLevel, level->Def->Id, level);
}

void ResetCollectionsCheat::Execute() {
    _cheatableController->Reset();
    CheatWindow::Close();
}

std::string CompleteLevelsCheat::Name() const {
    if (_sizeTag.empty())
        return fmt::format("Complete levels, leave: {}", _leave);
    return fmt::format("Complete '{}' levels, leave: {}", _sizeTag, _leave);
}

void CompleteLevelsCheat::Execute() {
    // The matches are gathered in full first, because the number to complete depends on how many
    // there are.
    LevelList levels;
    for (const Ref<LevelData>& level : _controller->GetAllNotCollectedLevels()) {
        if (_sizeTag.empty()) {
            levels.push_back(level);
            continue;
        }
        // A picture without a size definition matches no particular size and is left out; it is
        // taken only when no size tag was given.
        const Ref<LevelsSizesDef> size = _controller->GetLevelSizeDef(level);
        if (size && size->SizeTag == _sizeTag)
            levels.push_back(level);
    }
    const Ref<LevelsCollectionSetData> defaultSet = _collections->GetDefaultCollection();
    const Ref<LevelDataMutatorDef> mutator = _collections->Def()->LevelsDataMutator;
    // With 12 matches and 5 to leave this is 7, so indices 0 to 6 are completed and the last five
    // stay. With 3 matches it is -2: the loop does not run and no change is announced. The cast
    // keeps the subtraction signed.
    const int toComplete = static_cast<int>(levels.size()) - _leave;
    for (int index = 0; index < toComplete; ++index) {
        const Ref<LevelData>& level = levels[index];
        level->SetProgressState(ProgressStateType::Completed);
        if (mutator)
            mutator->Apply(level);
        defaultSet->CompletedLevels->Add(level);
    }
    // Listeners are told once after the whole batch, not for each picture, and not at all when
    // nothing was completed.
    if (toComplete > 0)
        _cheatableController->InvokeOnChange();
    CheatWindow::Close();
}

void AddLevelsCollectionCheat::Execute() {
    _controller->TryAddCollectionSet(_collectionId, {"Cheats", "Cheats"}, false);
    CheatWindow::Close();
}

void StartLevelCheat::Execute() {
    // The task is not awaited, so a failure cannot come back through here; Start catches and logs
    // standard exceptions itself.
    Start();
}

Task<> StartLevelCheat::Start() {
    // The menu's button goes with the menu; this object stays while it runs.
    const Ref<StartLevelCheat> self(this);
    try {
        const Ref<IGameMode> gameMode = _gameModes->Create(Level);
        const Ref<StartGameWindow> window = _windows->GetScreen<StartGameWindow>(gameMode, Level);
        // An exception up to this point skips the close below, so the menu stays open after a
        // failed start.
        co_await window->CreateAndActivateAsync();
        CheatWindow::Close();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
