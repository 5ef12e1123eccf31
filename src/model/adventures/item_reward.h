/*
 * Pairs a reward definition, an item kind with an amount, with the applier that gives those items.
 */
#pragma once

#include <string>

#include "defs/adventures/items_def.h"
#include "model/rewards/reward_applier.h"

namespace TansyBrook {

class IAdventureItemsController;

/// `Amount` adventure items of a kind.
struct ItemRewardDef : RewardDef {
    // The amount goes through SetAmount, as the struct itself declares only the kind.
    explicit ItemRewardDef(TansyBrook::ItemType type = {}, int amount = 0) : ItemType(type) { SetAmount(amount); }

    std::string DefaultIconPath() const override;
    std::string ToString() const override;

    // The field hides the enum's name inside the struct, hence the qualified type.
    TansyBrook::ItemType ItemType = TansyBrook::ItemType::None;
};

class ItemRewardApplier : public RewardApplier<ItemRewardDef> {
    Ref<IRewardResult> Apply(ItemRewardDef& reward, const AdditionalOperationInfo& info) override;

    Inject<IAdventureItemsController> _items;
};

} // namespace TansyBrook
