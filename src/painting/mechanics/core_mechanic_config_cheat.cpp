#include "painting/mechanics/core_mechanic_config_cheat.h"

#include <algorithm>

#include "core/cheats/cheat_menu.h"
#include "defs/painting/core_mechanic_def.h"
#include "model/painting/core_mechanics_data.h"
#include "runtime/text/text.h"

namespace TansyBrook {

namespace {

Ref<CoreMechanicData> FindMechanic(const CoreMechanicsData& mechanics, const std::string& id) {
    const auto found = std::ranges::find(mechanics.Mechanics(), id, &CoreMechanicData::Id);
    return found == mechanics.Mechanics().end() ? nullptr : *found;
}

bool HasConfig(const CoreMechanicData& mechanic, const std::string& configId) {
    return std::ranges::any_of(mechanic.Def->Configs, [&](const Ref<CoreMechanicConfigDef>& config) {
        return config && config->Id == configId;
    });
}

} // namespace

void AddCoreMechanicConfigCheats(CheatList& list) {
    for (const char* mechanic : {"TargetRocket", "StarProgress"}) {
        const std::string prefix = mechanic == std::string_view("TargetRocket") ? "TR_Config_" : "SP_Config_";
        for (int number = 1; number <= 4; ++number)
            list.Add<CoreMechanicConfigCheat>(CheatSlot::CoreMechanicConfig, std::string(mechanic),
                                              prefix + std::to_string(number));
    }
}

bool CoreMechanicConfigCheat::IsLocked() const {
    const Ref<CoreMechanicData> mechanic = FindMechanic(*_mechanics, _mechanicId);
    return !mechanic || !HasConfig(*mechanic, _configId);
}

void CoreMechanicConfigCheat::Execute() {
    // A config the mechanic does not define would be kept, and then every picture after it would fail to set the
    // mechanic up until the game restarts; so it is refused here, as an unknown mechanic is by the data.
    if (const Ref<CoreMechanicData> mechanic = FindMechanic(*_mechanics, _mechanicId);
        mechanic && !IsBlank(_configId) && !HasConfig(*mechanic, _configId))
        throw std::invalid_argument("The mechanic '" + _mechanicId + "' has no config '" + _configId + "'");
    _mechanics->ForceSetMechanicConfigId(_mechanicId, _configId);
    CheatMenu::Close();
}

} // namespace TansyBrook
