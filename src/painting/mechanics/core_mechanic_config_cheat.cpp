#include "painting/mechanics/core_mechanic_config_cheat.h"

#include <algorithm>

#include "core/cheats/cheat_menu.h"
#include "defs/painting/core_mechanic_def.h"
#include "model/painting/core_mechanics_data.h"

namespace TansyBrook {

void AddCoreMechanicConfigCheats(CheatList& list) {
    for (const char* mechanic : {"TargetRocket", "StarProgress"}) {
        const std::string prefix = mechanic == std::string_view("TargetRocket") ? "TR_Config_" : "SP_Config_";
        for (int number = 1; number <= 4; ++number)
            list.Add<CoreMechanicConfigCheat>(CheatSlot::CoreMechanicConfig, std::string(mechanic),
                                              prefix + std::to_string(number));
    }
}

bool CoreMechanicConfigCheat::IsLocked() const {
    for (const Ref<CoreMechanicData>& mechanic : _mechanics->Mechanics()) {
        if (mechanic->Def->Id == _mechanicId)
            return std::ranges::none_of(mechanic->Def->Configs, [&](const Ref<CoreMechanicConfigDef>& config) {
                return config && config->Id == _configId;
            });
    }
    return true;
}

void CoreMechanicConfigCheat::Execute() {
    if (IsLocked())
        return;
    _mechanics->ForceSetMechanicConfigId(_mechanicId, _configId);
    CheatMenu::Close();
}

} // namespace TansyBrook
