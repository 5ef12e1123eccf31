/*
 * Keeps one booster object for each definition and answers lookups, amounts, saving and restoring
 * through a linear search by type. Initialize has to run before Restore, because a saved entry is
 * applied only to a booster that already exists.
 */
#include "model/boosters/boosters_data.h"

#include <algorithm>
#include <stdexcept>

#include "defs/game_def.h"
#include "defs/records/booster_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BoostersSave) {
    FIELD(Boosters);
}

DESCRIBE(BoostersData) {
    PROPERTY(Boosters);
}

void BoostersData::Initialize() {
    // Clearing first lets a second call rebuild the list instead of doubling it; the old boosters
    // and their amounts are dropped.
    _boosters.clear();
    for (const Ref<BoosterDef>& def : _gameDef->Boosters)
        _boosters.push_back(New<BoosterData>(def));
}

Ref<BoosterData> BoostersData::GetBooster(BoosterType type) const {
    if (const Ref<BoosterData> booster = Find(type))
        return booster;
    throw std::out_of_range("No booster is defined for the type " + EnumName(type));
}

int BoostersData::GetBoosterAmount(BoosterType type) const {
    const Ref<BoosterData> booster = Find(type);
    return booster ? booster->Amount() : 0;
}

BoostersSave BoostersData::Save() const {
    BoostersSave save;
    for (const Ref<BoosterData>& booster : _boosters)
        save.Boosters.push_back(booster->Save());
    return save;
}

void BoostersData::Restore(const BoostersSave& save) {
    for (const BoosterSave& entry : save.Boosters) {
        // A saved entry whose type no longer has a definition is skipped, and a booster without an
        // entry keeps its state.
        if (const Ref<BoosterData> booster = Find(entry.Type))
            booster->Restore(entry);
    }
}

Ref<BoosterData> BoostersData::Find(BoosterType type) const {
    const auto found =
        std::ranges::find_if(_boosters, [type](const auto& booster) { return booster->Def()->Type == type; });
    return found == _boosters.end() ? nullptr : *found;
}

} // namespace TansyBrook
