#include "level/gameplay_energy/gameplay_energy_cheats.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

namespace {

AdditionalOperationInfo CheatOperation() {
    return {ResourceChangeReasons::Cheat, ""};
}

} // namespace

void AddGameplayEnergyCheats(CheatList& list) {
    for (const int amount : {5, 25, 100})
        list.Add<AddGameplayEnergyCheat>(CheatSlot::AddGameplayEnergy, amount);
    list.Add<SpendGameplayEnergyCheat>(CheatSlot::SpendGameplayEnergy, 100);
}

std::string AddGameplayEnergyCheat::Name() const {
    return fmt::format("+{} Gameplay Energy{}", Amount, OverCapacity ? " (over capacity)" : "");
}

void AddGameplayEnergyCheat::Execute() {
    _resources->GameplayEnergy()->Add(Amount, OverCapacity, CheatOperation());
    _gameState->Save(false);
}

std::string SpendGameplayEnergyCheat::Name() const {
    return fmt::format("-{} Gameplay Energy", Amount);
}

void SpendGameplayEnergyCheat::Execute() {
    const Ref<ResourceData> energy = _resources->GameplayEnergy();
    energy->Spend(std::min(Amount, energy->Amount()), CheatOperation());
    _gameState->Save(false);
}

} // namespace TansyBrook
