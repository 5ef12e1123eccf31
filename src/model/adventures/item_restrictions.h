// The restriction kinds that read the adventure items. Both look their service up when they are checked: the
// definitions are read before the items exist.
#pragma once

#include "defs/adventures/items_def.h"
#include "defs/restriction_def.h"
#include "defs/restrictions/requirable_amount.h"

namespace TansyBrook {

/// At least `Amount` of an adventure item is held.
struct ItemsRestrictionDef : RestrictionDef, IRequirebleAmount {
    bool IsPasses() const override { return CurrentAmountProperty()->GetValue() >= Amount; }
    int RequiredAmount() const override { return Amount; }
    /// The item's own amount, or a new 0 when the item is unknown or there are no items.
    Ref<Property<int>> CurrentAmountProperty() const override;

    ItemType Type = ItemType::None;
    int Amount = 0;
};

/// The adventure items held are worth at least `TotalProfit`, valued as the converter values them.
struct ItemsTotalProfitRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    int TotalProfit = 0;
};

} // namespace TansyBrook
