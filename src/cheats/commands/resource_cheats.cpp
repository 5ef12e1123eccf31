/*
 * Adds and spends the player's resources and energy, and empties resources and boosters, with
 * every change passed on under the cheat reason. The commands that add or spend a fixed amount
 * save at once and leave the menu open, so they can be tapped repeatedly. The two resets close the
 * menu and make no save call of their own.
 */
#include "cheats/commands/resource_cheats.h"

#include <algorithm>

#include <fmt/format.h>

#include "cheats/cheat_window.h"
#include "model/boosters/booster_data.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/registry.h"

namespace TansyBrook {

namespace {

// One source for the operation info, so that all changes made by these commands carry the same
// reason.
AdditionalOperationInfo CheatOperation() {
    return {ResourceChangeReasons::Cheat, ""};
}

// Caps the request at the balance: asked for 50, it spends 30 out of 30 but 50 out of 80. With
// nothing left it passes on a spend of 0.
void SpendAtMost(ResourceData& resource, int amount) {
    resource.Spend(std::min(amount, resource.Amount()), CheatOperation());
}

} // namespace

void AddResourceCheats(CheatList& list) {
    using enum CheatSlot;
    list.Add<AddResourcesCheat>(AddResources, ResourceType::Gold, 2500);
    list.Add<AddResourcesCheat>(AddResources, ResourceType::Star, 25);
    list.Add<AddResourcesCheat>(AddResources, ResourceType::PixelBucks, 10);
    list.Add<AddResourcesCheat>(AddResources, ResourceType::Dynamite, 5);
    list.Add<AddEnergyCheat>(AddEnergy, 100);
    // The extra argument lets this one go past the energy capacity; the command above keeps the
    // default and stops there.
    list.Add<AddEnergyCheat>(AddEnergy, 100, true);
    list.Add<SpendEnergyCheat>(SpendEnergy, 50);
    for (const int coupons : {1, 5, 10})
        list.Add<AddResourcesCheat>(CashbackCoupons, ResourceType::CashbackCoupons, coupons);
    list.Add<ResetResourcesCheat>(ResetResources);
    list.Add<ResetBoostersCheat>(ResetResources);
}

std::string AddResourcesCheat::Name() const {
    return fmt::format("+{} {}", _amount, EnumName(_type));
}

void AddResourcesCheat::Execute() {
    // The false keeps the addition within capacity, so the balance can rise by less than the
    // caption says.
    _resources->Get(_type)->Add(_amount, false, CheatOperation());
    _gameState->Save(false);
}

std::string AddEnergyCheat::Name() const {
    return fmt::format("+{} Energy{}", Amount, OverCapacity ? " (over capacity)" : "");
}

void AddEnergyCheat::Execute() {
    _resources->Energy()->Add(Amount, OverCapacity, CheatOperation());
    _gameState->Save(false);
}

std::string SpendEnergyCheat::Name() const {
    return fmt::format("Spend {} Energy", Amount);
}

void SpendEnergyCheat::Execute() {
    SpendAtMost(*_resources->Energy(), Amount);
    _gameState->Save(false);
}

// Reaches only the types listed here; PixelBucks and CashbackCoupons, which the menu can also add,
// keep their amounts. No cap is needed, as the amount spent is the balance just read.
void ResetResourcesCheat::Execute() {
    for (const ResourceType type :
         {ResourceType::Gold, ResourceType::Star, ResourceType::Energy, ResourceType::Dynamite}) {
        const Ref<ResourceData> resource = _resources->Get(type);
        resource->Spend(resource->Amount(), CheatOperation());
    }
    CheatWindow::Close();
}

void ResetBoostersCheat::Execute() {
    // The boosters to empty are picked out first, so that the walk over Boosters() has ended
    // before any amount changes. Those already at zero are left out and get no operation.
    std::vector<Ref<BoosterData>> held;
    for (const Ref<BoosterData>& booster : _boosters->Boosters()) {
        if (booster->Amount() > 0)
            held.push_back(booster);
    }
    // Taking away is done by adding the negated amount: a booster held 3 times gets -3 and ends at
    // 0.
    for (const Ref<BoosterData>& booster : held)
        booster->Add(-booster->Amount(), CheatOperation());
    CheatWindow::Close();
}

} // namespace TansyBrook
