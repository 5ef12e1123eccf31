#include "core/service_locator.h"
#include "defs/adventures/items_def.h"
#include "defs/restriction_def.h"
#include "defs/restrictions/requirable_amount.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// Both kinds look their service up when they are checked: the definitions are read before the items exist.

/// At least `Amount` of an adventure item is held.
struct ItemsRestrictionDef : RestrictionDef, IRequirebleAmount {
    bool IsPasses() const override { return CurrentAmountProperty()->GetValue() >= Amount; }
    int RequiredAmount() const override { return Amount; }
    /// The item's own amount, or a new 0 when the item is unknown or there are no items.
    Ref<Property<int>> CurrentAmountProperty() const override {
        const auto items = ServiceLocatorHack::TryResolve<IAdventureItemsController>();
        const Ref<ItemData> item = items ? items->GetItemData(Type) : nullptr;
        return item ? item->AmountProperty : New<Property<int>>(0);
    }

    ItemType Type = ItemType::None;
    int Amount = 0;
};
DESCRIBE(ItemsRestrictionDef, RestrictionDef) {
    FIELD(Type);
    FIELD(Amount);
}

/// The adventure items held are worth at least `TotalProfit`, valued as the converter values them.
struct ItemsTotalProfitRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const auto items = ServiceLocatorHack::TryResolve<ItemsData>();
        if (!items)
            return false;
        float total = 0;
        for (const Ref<ItemData>& item : *items->Items)
            total += item->Def->ConvertProfit * static_cast<float>(item->Amount());
        return total >= static_cast<float>(TotalProfit);
    }

    int TotalProfit = 0;
};
DESCRIBE(ItemsTotalProfitRestrictionDef, RestrictionDef) {
    FIELD(TotalProfit);
}

} // namespace TansyBrook
