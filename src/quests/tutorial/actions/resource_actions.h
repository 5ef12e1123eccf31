// The actions of a lesson's graph that set the player's resources, boosters, variables, ad limits and slots up
// (docs/tutorial.md). Each does its work as its state is entered, with the services it finds then, and is done at once.
#pragma once

#include <string>

#include "defs/records/booster_type.h"
#include "defs/records/resource_type.h"
#include "engine/graphs/fsm_variables.h"
#include "model/resources/resource_change_reason.h"

namespace TansyBrook {

/// Adds the amount, up to the resource's capacity; a full resource takes nothing.
class ChargeResourceAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    TansyBrook::ResourceType ResourceType{};
    int Amount = 0;
    ResourceChangeReason Reason = ResourceChangeReason::Tutorial;
};

/// Tops the resource up to the amount, within its capacity; it never lowers it.
class EnsureResourceAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    TansyBrook::ResourceType ResourceType{};
    int RequiredAmount = 0;
    ResourceChangeReason Reason = ResourceChangeReason::Tutorial;
    std::string Context;
};

/// Adds or spends what makes the resource hold the amount; an addition stops at the capacity.
class ForceSetResourceAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    TansyBrook::ResourceType ResourceType{};
    int Amount = 0;
    ResourceChangeReason Reason = ResourceChangeReason::Tutorial;
    std::string Context;
};

/// Spends the amount, or all there is; more than there is of a finite resource fails.
class SpendResourceAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    TansyBrook::ResourceType ResourceType{};
    bool SpendAll = false;
    int Amount = 0;
    ResourceChangeReason Reason = ResourceChangeReason::Tutorial;
    std::string Context;
};

class ChargeBoosterAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    TansyBrook::BoosterType BoosterType{};
    int Amount = 0;
};

/// Sets one of the game's named variables, which restrictions and scenes read.
class SetVariableAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    Engine::FsmString VariableId;
    Engine::FsmString Value;
};

/// The ad placement's count starts again, and it stays closed for its period.
class ResetLimitAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string AdPlacementId;
};

/// Opens the item selector of the slot; the lesson does not wait for the choice.
class StartSlotUpgradingAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;

    std::string SlotId;
};

} // namespace TansyBrook
