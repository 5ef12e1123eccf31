/*
 * Checks adventure item restrictions at the moment of asking: one looks at the amount of a single
 * kind, the other at the worth of everything held. Both resolve their service on each call.
 */
#include "model/adventures/item_restrictions.h"

#include "core/service_locator.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ItemsRestrictionDef, RestrictionDef) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(ItemsTotalProfitRestrictionDef, RestrictionDef) {
    FIELD(TotalProfit);
}

Ref<Property<int>> ItemsRestrictionDef::CurrentAmountProperty() const {
    const auto items = ServiceLocatorHack::TryResolve<IAdventureItemsController>();
    const Ref<ItemData> item = items ? items->GetItemData(Type) : nullptr;
    // The fallback is a fresh property on each call, not tied to an entry made later.
    return item ? item->AmountProperty : New<Property<int>>(0);
}

bool ItemsTotalProfitRestrictionDef::IsPasses() const {
    const auto items = ServiceLocatorHack::TryResolve<ItemsData>();
    // Without the items this fails even for a TotalProfit of 0, which an empty list passes.
    if (!items)
        return false;
    float total = 0;
    for (const Ref<ItemData>& item : *items->Items)
        total += item->Def->ConvertProfit * static_cast<float>(item->Amount());
    return total >= static_cast<float>(TotalProfit);
}

} // namespace TansyBrook
