/*
 * Describes the fields of the slot item reward and applies it by opening the slot, giving the
 * player the item and installing it.
 */
#include "rooms/slot_item_reward.h"

#include <stdexcept>

#include "model/rooms/slots_data.h"
#include "rooms/slots_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SlotItemRewardDef, RewardDef) {
    FIELD(SlotId);
    FIELD(ItemId);
}

std::string SlotItemRewardDef::ToString() const {
    return TextWith("SlotId=" + SlotId + ", ItemId=" + ItemId);
}

Ref<IRewardResult> SlotItemRewardApplier::Apply(SlotItemRewardDef& reward, const AdditionalOperationInfo&) {
    // Comes before the installation, which throws for a locked slot.
    _slotsController->UnlockSlot(reward.SlotId);
    const Ref<SlotData> slot = _slots->GetSlotByItemId(reward.ItemId);
    // Both ids have to agree: an item of another slot is refused before it is acquired.
    if (!slot || slot->Id() != reward.SlotId)
        throw std::invalid_argument("The slot '" + reward.SlotId + "' has no item '" + reward.ItemId + "'");
    slot->Acquire(reward.ItemId);
    _slotsController->InstallSlotItem(reward.ItemId);
    return nullptr;
}

} // namespace TansyBrook
