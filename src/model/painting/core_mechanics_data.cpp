/*
 * Builds one data object per defined mechanic and passes calls on to them: forcing by id, saving
 * and restoring. Each object picks its config on demand from the definition, so the result can
 * change as restrictions do.
 */
#include "model/painting/core_mechanics_data.h"

#include <algorithm>

#include "defs/game_def.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HeatProgressSave) {
    FIELD(DifficultyIndex);
    FIELD(DifficultyId);
    FIELD(ConditionId);
    FIELD(ChangeCount);
    FIELD(ChangeCountAttempt);
    FIELD(AbuseCountTotal);
    FIELD(AbuseCountConfig);
    FIELD(TimeTillChange);
}

DESCRIBE(CoreMechanicsSave) {
    FIELD(HeatProgressSave);
}

Ref<CoreMechanicData> CoreMechanicDef::CreateDataInternal() {
    return New<CoreMechanicData>(this);
}

// Configs are tried in definition order: if the first fails its restriction and the next two pass,
// the second is returned. A forced config skips the restriction test, and a forced id that matches
// nothing throws instead of falling back.
Ref<CoreMechanicConfigDef> CoreMechanicData::GetConfigDef() const {
    const bool isForced = !IsBlank(_forceConfigId);
    for (const Ref<CoreMechanicConfigDef>& config : Def->Configs) {
        if (isForced ? config->Id == _forceConfigId : RestrictionDefUtils::IsPasses(config->Restriction))
            return config;
    }
    throw std::out_of_range("The mechanic '" + Id() + "' has no config " +
                            (isForced ? "'" + _forceConfigId + "'" : "whose restriction passes"));
}

// The id is not checked here; an unknown one only shows when GetConfigDef is next called.
void CoreMechanicData::ForceSetConfigId(std::string configId) {
    _forceConfigId = std::move(configId);
    OnConfigChanged.Raise();
}

void CoreMechanicsData::Initialize() {
    // A repeated call builds new objects, dropping forced ids and progress, so Restore has to come
    // after Initialize.
    _mechanics.clear();
    for (const Ref<CoreMechanicDef>& mechanic : Def()->Mechanics) {
        for (const Ref<CoreMechanicConfigDef>& config : mechanic->Configs)
            config->Initialize();
        _mechanics.push_back(mechanic->CreateDataInternal());
    }
}

Ref<CoreMechanicsDef> CoreMechanicsData::Def() const {
    return _gameDef->CoreMechanics;
}

void CoreMechanicsData::ForceSetMechanicConfigId(const std::string& mechanicId, std::string configId) {
    const auto mechanic = std::ranges::find(_mechanics, mechanicId, &CoreMechanicData::Id);
    if (mechanic == _mechanics.end())
        throw std::out_of_range("There is no mechanic '" + mechanicId + "'");
    (*mechanic)->ForceSetConfigId(std::move(configId));
}

CoreMechanicsSave CoreMechanicsData::Save() const {
    CoreMechanicsSave save;
    // All mechanics write into one shared record; the base class adds nothing to it.
    for (const Ref<CoreMechanicData>& mechanic : _mechanics)
        mechanic->Save(save);
    return save;
}

void CoreMechanicsData::Restore(const CoreMechanicsSave& save) {
    for (const Ref<CoreMechanicData>& mechanic : _mechanics)
        mechanic->Restore(save);
}

} // namespace TansyBrook
