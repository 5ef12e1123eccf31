/*
 * Lists the adventure cheats in the menu and carries them out. The resets work on the player's
 * data, the unlock on the areas of the loaded level, and loading and finishing hand over to the
 * loader and the command executor. Those last two close the menu first and do not wait for the
 * work they start.
 */
#include "adventures/adventure_cheats.h"

#include <algorithm>
#include <set>

#include "adventures/areas/unlockable_area.h"
#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/adventure_level.h"
#include "adventures/events/adventure_event_commands.h"
#include "adventures/loading/adventure_loader.h"
#include "core/cheats/cheat_menu.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/adventures/adventures_def.h"
#include "defs/game_def.h"
#include "defs/quests/tutorial_def.h"
#include "model/adventures/adventures_data.h"
#include "model/adventures/items_data.h"
#include "model/quests/tutorials_data.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

void AddAdventureCheats(CheatList& list) {
    // Without definitions there are no load commands, but the fixed ones below are still added.
    // Null entries in the list are skipped.
    if (const Ref<AdventuresDef>& def = list.Maker()->Resolve<AdventuresData>()->Def()) {
        for (const Ref<AdventureDef>& adventure : def->Adventures) {
            if (adventure)
                list.Add<LoadAdventureCheat>(CheatSlot::LoadAdventure, adventure->Id);
        }
    }
    list.Add<ResetAdventureTutorialsCheat>(CheatSlot::AdventureResets);
    list.Add<ResetAdventresCheat>(CheatSlot::AdventureResets);
    list.Add<ResetAdventureItemsCheat>(CheatSlot::AdventureResets);
    list.Add<UnlockAdventureAreasCheat>(CheatSlot::AdventureResets);
    list.Add<FinishCurrentAdventureCheat>(CheatSlot::FinishAdventure);
}

void LoadAdventureCheat::Execute() {
    // The menu goes before the loader puts up its loading screen.
    CheatMenu::Close();
    _loader->LoadAsync(_adventureId);
}

void ResetAdventureTutorialsCheat::Execute() {
    // The ids are gathered from the definitions first. A completed lesson that is not defined for
    // adventures, or not defined at all, is therefore kept, and with no tutorial definitions
    // nothing is forgotten.
    std::set<std::string> adventureTutorials;
    if (const Ref<TutorialsDef>& tutorials = _gameDef->Tutorials) {
        for (const Ref<TutorialDef>& tutorial : tutorials->Tutorials) {
            if (tutorial && std::ranges::find(tutorial->AllowedPlacements, TutorialPlacement::Adventure) !=
                                tutorial->AllowedPlacements.end())
                adventureTutorials.insert(tutorial->Id);
        }
    }
    std::erase_if(_tutorials->CompletedTutorials,
                  [&](const std::string& id) { return adventureTutorials.contains(id); });
    // The controller is enabled before the save is asked for, and it stays enabled afterwards.
    _gameState->SetEnabled(true);
    _gameState->Save(true);
}

void ResetAdventresCheat::Execute() {
    // Taken before the reset so that it can be put back after it. With no adventure current, null
    // is put back.
    const Ref<AdventureData> current = _adventures->CurrentAdventure();
    _adventures->Reset();
    _adventures->SetCurrentAdventure(current);
}

void ResetAdventureItemsCheat::Execute() {
    _items->Clear();
}

void UnlockAdventureAreasCheat::Execute() {
    // Between levels there is no current level, and a level may have no areas; either way there is
    // nothing to open.
    const Ref<AdventureLevel> level = _controller->CurrentLevel();
    if (!level)
        return;
    const Ref<AdventureLevelAreas>& areas = level->Areas();
    if (!areas)
        return;
    for (const Ref<UnlockableArea>& area : areas->Areas()) {
        // An open area is not announced again: the analytics would count its opening twice.
        if (area->IsLocked())
            area->SetLocked(false);
    }
}

bool FinishCurrentAdventureCheat::IsLocked() const {
    return !_adventures->CurrentAdventure();
}

void FinishCurrentAdventureCheat::Execute() {
    const Ref<AdventureData> adventure = _adventures->CurrentAdventure();
    // The same condition as IsLocked(), tested again because Execute() does not rely on its caller
    // having asked.
    if (!adventure) {
        Log::Warning("[Cheats] No adventure is current: there is none to finish");
        return;
    }
    // The epilogue and the gift show over what the menu leaves; the command keeps itself alive till the gift is taken.
    CheatMenu::Close();
    _commands->ExecuteAsync<FinishAdventureEventAndCompleteAdventureCommand>(adventure);
}

} // namespace TansyBrook
