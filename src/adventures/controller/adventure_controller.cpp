/*
 * Tracks the current adventure in the shared AdventuresData and leaves a level through that
 * level's own commands. InitAdventure makes a record current, CompleteAdventure notes its id, and
 * ReleaseAdventureIfNeeded clears the current one only if its id has been noted, so completion has
 * to come before release.
 */
#include "adventures/controller/adventure_controller.h"

#include "adventures/controller/adventure_level.h"
#include "adventures/loading/adventure_loader.h"
#include "adventures/windows/adventure_commands.h"
#include "core/commands/command_executor.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventures_data.h"

namespace TansyBrook {

Ref<AdventureData> AdventureController::InitAdventure(const std::string& adventureId) {
    Ref<AdventureData> adventure = _adventuresData->GetActiveAdventure(adventureId);
    if (!adventure) {
        adventure = New<AdventureData>(_adventuresData->Def()->FirstOrDefault(adventureId));
        // Listed among the active ones so that entering again finds this record and its progress
        // instead of starting another.
        _adventuresData->ActiveAdventures->Add(adventure);
    }
    _adventuresData->SetCurrentAdventure(adventure);
    return adventure;
}

Task<> AdventureController::LeaveAdventure() {
    // A strong reference taken from the weak field, so the executor cannot go between the check
    // below and the call.
    const Ref<CommandExecutor> commands = _levelCommands;
    if (!IsAdventureLoaded() || !commands)
        co_return;
    // The command is the level's and goes with it, so the wait is on the loader, which the application keeps.
    commands->Execute<UnloadAdventureCommand>();
    // Any state other than Unloading ends the wait, whatever the outcome was.
    co_await WaitUntil([this] { return _loader->LoadState() != AdventureLoadState::Unloading; });
}

void AdventureController::CompleteAdventure(const Ref<AdventureData>& adventure) {
    // The check keeps an id from being listed twice when completion is reported again.
    if (adventure && !_adventuresData->CompletedAdventures.Contains(adventure->Def->Id))
        _adventuresData->CompletedAdventures.Add(adventure->Def->Id);
}

void AdventureController::ReleaseAdventureIfNeeded() {
    const Ref<AdventureData> current = _adventuresData->CurrentAdventure();
    if (current && _adventuresData->CompletedAdventures.Contains(current->Def->Id))
        _adventuresData->SetCurrentAdventure(nullptr);
}

Ref<AdventureData> AdventureController::CurrentAdventure() const {
    return _adventuresData->CurrentAdventure();
}

} // namespace TansyBrook
