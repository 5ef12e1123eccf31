/*
 * Adjusts what the player owns and a few related settings as single steps of a lesson's graph.
 * Resource changes take their ResourceData by type and go through Add or Spend, each with an
 * operation info that names the reason and, where the action has one, a context. The change is
 * made before Finish, so it is already in place when the machine moves on. An exception on the way
 * leaves the action unfinished.
 */
#include "quests/tutorial/actions/resource_actions.h"

#include <fmt/format.h>

#include "core/commands/command_executor.h"
#include "core/operation_info.h"
#include "core/service_locator.h"
#include "model/boosters/booster_data.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "model/rooms/slots_data.h"
#include "model/variables/variables_controller.h"
#include "monetisation/ads/ads_controller.h"
#include "rooms/selector/slot_upgrade_commands.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ChargeResourceAction, FsmStateAction) {
    FIELD(ResourceType);
    FIELD(Amount);
    FIELD(Reason);
}
DESCRIBE(EnsureResourceAction, FsmStateAction) {
    FIELD(ResourceType);
    FIELD(RequiredAmount);
    FIELD(Reason);
    FIELD(Context);
}
DESCRIBE(ForceSetResourceAction, FsmStateAction) {
    FIELD(ResourceType);
    FIELD(Amount);
    FIELD(Reason);
    FIELD(Context);
}
DESCRIBE(SpendResourceAction, FsmStateAction) {
    FIELD(ResourceType);
    FIELD(SpendAll);
    FIELD(Amount);
    FIELD(Reason);
    FIELD(Context);
}
DESCRIBE(ChargeBoosterAction, FsmStateAction) {
    FIELD(BoosterType);
    FIELD(Amount);
}
DESCRIBE(SetVariableAction, FsmStateAction) {
    FIELD(VariableId);
    FIELD(Value);
}
DESCRIBE(ResetLimitAction, FsmStateAction) {
    FIELD(AdPlacementId);
}
DESCRIBE(StartSlotUpgradingAction, FsmStateAction) {
    FIELD(SlotId);
}

namespace {

template <class T>
Ref<T> Service() {
    return ServiceLocatorHack::Resolve<T>();
}

Ref<ResourceData> Resource(ResourceType type) {
    return Service<ResourcesData>()->Get(type);
}

// Turns the reason chosen in the graph into its enum name as text. ChargeResourceAction has no
// context field and relies on the empty default.
AdditionalOperationInfo For(ResourceChangeReason reason, std::string context = {}) {
    return {EnumName(reason), std::move(context)};
}

} // namespace

// Adds the full Amount at each entry, whatever the player already holds; EnsureResourceAction is
// the one that only tops up.
void ChargeResourceAction::OnEnter() {
    Resource(ResourceType)->Add(Amount, false, For(Reason));
    Finish();
}

void EnsureResourceAction::OnEnter() {
    const Ref<ResourceData> resource = Resource(ResourceType);
    // Adds just the shortfall: with 50 required and 30 held it adds 20. With 50 or 80 held it adds
    // nothing, so the balance is never lowered here and entering the state again is harmless.
    if (resource->Amount() < RequiredAmount)
        resource->Add(RequiredAmount - resource->Amount(), false, For(Reason, Context));
    Finish();
}

void ForceSetResourceAction::OnEnter() {
    // For an Amount of 10, a balance of 4 gives a difference of 6, which is added. A balance of 25
    // gives -15, so 15 is spent; the sign is flipped because Spend takes the size of the loss.
    const Ref<ResourceData> resource = Resource(ResourceType);
    // A difference of nothing is spent, so that the change is still announced.
    if (const int difference = Amount - resource->Amount(); difference > 0)
        resource->Add(difference, false, For(Reason, Context));
    else
        resource->Spend(-difference, For(Reason, Context));
    Finish();
}

void SpendResourceAction::OnEnter() {
    const Ref<ResourceData> resource = Resource(ResourceType);
    // SpendAll takes the balance as it is at this moment and ignores Amount: with 70 held and an
    // Amount of 20, it spends 70 when set and 20 when not.
    resource->Spend(SpendAll ? resource->Amount() : Amount, For(Reason, Context));
    Finish();
}

void ChargeBoosterAction::OnEnter() {
    // Unlike the resource actions, the reason is fixed to the tutorial's and the context is empty,
    // so the graph chooses only the booster and the amount.
    Service<BoostersData>()->GetBooster(BoosterType)->Add(Amount, {ResourceChangeReasons::Tutorial, {}});
    Finish();
}

void SetVariableAction::OnEnter() {
    // Both the id and the value come from the machine's variables and are read on entry, so
    // earlier states can compute them.
    Service<VariablesController>()->SetVariable(VariableId.Get(Fsm()), Value.Get(Fsm()));
    Finish();
}

void ResetLimitAction::OnEnter() {
    Service<IAdsController>()->SetLimitation(AdPlacementId);
    Finish();
}

// Finishes once the command has been issued, without waiting for a slot upgrade to be chosen. An
// unknown slot throws before any command is created.
void StartSlotUpgradingAction::OnEnter() {
    const Ref<SlotData> slot = Service<SlotsData>()->GetSlot(SlotId);
    if (!slot)
        throw std::runtime_error(fmt::format("There is no slot [{}] to upgrade", SlotId));
    // The selector plays on by itself; its answer is the slot's business, not the lesson's.
    Service<CommandExecutor>()->Create<StartSlotUpgradingCommand>(slot)->Execute();
    Finish();
}

} // namespace TansyBrook
