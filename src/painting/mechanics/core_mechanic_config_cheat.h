#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "core/cheats/cheat_list.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CoreMechanicsData;

/// Adds the configs that the menu can force on the rockets and the stars.
void AddCoreMechanicConfigCheats(CheatList& list);

/// Makes one config of a painting mechanic its own from now on, instead of the first whose restrictions pass. Shown
/// locked while the definitions lack that mechanic or that config; a tap then throws and changes nothing, and the menu
/// stays.
class CoreMechanicConfigCheat final : public ICheat {
public:
    CoreMechanicConfigCheat(std::string mechanicId, std::string configId)
        : _mechanicId(std::move(mechanicId)), _configId(std::move(configId)) {}

    std::string Name() const override { return _mechanicId + " " + _configId; }
    const std::vector<std::string>& Tags() const override { return _tags; }
    bool IsLocked() const override;
    void Execute() override;

private:
    Inject<CoreMechanicsData> _mechanics;
    std::string _mechanicId;
    std::string _configId;
    std::vector<std::string> _tags = {"Mechanics"};
};

} // namespace TansyBrook
