/*
 * Names, prints and pays out a reward of adventure items; the controller's Give does the paying,
 * so an amount below 1 or a kind without a definition pays nothing.
 */
#include "model/adventures/item_reward.h"

#include <fmt/format.h>

#include "model/adventures/items_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ItemRewardDef, RewardDef) {
    FIELD(ItemType);
}

std::string ItemRewardDef::DefaultIconPath() const {
    return "Adventures/Items/" + EnumName(ItemType);
}

std::string ItemRewardDef::ToString() const {
    return TextWith(fmt::format("ItemType={}, Amount={}", EnumName(ItemType), Amount()));
}

Ref<IRewardResult> ItemRewardApplier::Apply(ItemRewardDef& reward, const AdditionalOperationInfo& info) {
    _items->Give(reward.ItemType, reward.Amount(), info);
    // There is no result to hand back.
    return nullptr;
}

} // namespace TansyBrook
