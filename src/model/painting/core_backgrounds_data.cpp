/*
 * Keeps the set of owned backgrounds and the chosen one in line with the definitions. Restoring
 * replaces both and then runs the same initialization that a new player gets.
 */
#include "model/painting/core_backgrounds_data.h"

#include "defs/definition.h"
#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CoreBackgroundsSave) {
    FIELD_AS("AquiredBackgrounds", AcquiredBackgrounds); // Saves spell it so.
    FIELD(CurrentBackground);
}

void CoreBackgroundsData::Initialize() {
    for (const Ref<CoreBackgroundDef>& def : _gameDef->CoreBackgrounds) {
        if (def->AvailableByDefault && !AcquiredBackgrounds.Contains(def->Id))
            AcquiredBackgrounds.Add(def->Id);
    }
    // The choice is the first entry of the owned set, which need not be the first definition.
    if (CurrentBackground.empty() && AcquiredBackgrounds.Count() > 0)
        CurrentBackground = AcquiredBackgrounds[0];
}

Ref<CoreBackgroundDef> CoreBackgroundsData::GetCurrentBackground() const {
    const std::vector<Ref<CoreBackgroundDef>>& defs = _gameDef->CoreBackgrounds;
    // An id that no definition matches falls through to the default, but the stored id stays
    // unchanged.
    if (Ref<CoreBackgroundDef> current = FindById(defs, CurrentBackground))
        return current;
    const auto fallback = std::ranges::find_if(defs, &CoreBackgroundDef::AvailableByDefault);
    return fallback == defs.end() ? nullptr : *fallback;
}

void CoreBackgroundsData::Restore(const CoreBackgroundsSave& save) {
    AcquiredBackgrounds = SortedHashSet(save.AcquiredBackgrounds);
    CurrentBackground = save.CurrentBackground;
    // The saved list has just replaced the set, so the defaults are granted again.
    Initialize();
}

} // namespace TansyBrook
