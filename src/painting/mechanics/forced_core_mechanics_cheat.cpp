/*
 * Fills the menu with switches for forced mechanics; the state lives in ForcedCoreMechanics, and
 * the lines read it afresh.
 */
#include "painting/mechanics/forced_core_mechanics_cheat.h"

#include "core/cheats/cheat_menu.h"
#include "model/painting/forced_core_mechanics.h"

namespace TansyBrook {

void AddForcedCoreMechanicsCheats(CheatList& list) {
    // The empty id makes the line that deactivates all of them.
    for (const char* mechanic : {"", "HeatProgress", "TargetRocket", "StarProgress"})
        list.Add<ForcedCoreMechanicsCheat>(CheatSlot::ForcedCoreMechanics, std::string(mechanic));
}

std::string ForcedCoreMechanicsCheat::Name() const {
    if (_mechanicId.empty())
        return "Forced mechanic: Deactivate all";
    // Names what a tap will do, so an active mechanic reads "inactive".
    return "Forced mechanic: Set " + _mechanicId + " to " +
           (ForcedCoreMechanics::IsActivated(_mechanicId) ? "inactive" : "active");
}

bool ForcedCoreMechanicsCheat::IsLocked() const {
    return _mechanicId.empty() && !ForcedCoreMechanics::IsForcedCoreMechanicActivated();
}

void ForcedCoreMechanicsCheat::Execute() {
    if (_mechanicId.empty())
        ForcedCoreMechanics::DeactivateAll();
    else if (ForcedCoreMechanics::IsActivated(_mechanicId))
        ForcedCoreMechanics::Deactivate(_mechanicId);
    else
        ForcedCoreMechanics::Activate(_mechanicId);
    // One tap can change the name or lock of other lines too.
    CheatMenu::Refresh();
}

} // namespace TansyBrook
