/*
 * Turns requests to give, spend and check adventure items into changes of the entries in
 * ItemsData. The overloads for lists and definitions convert their input and end in the
 * single-kind calls, which change the entry first and raise ItemChanged after it. Listeners
 * therefore read the new amount.
 */
#include "model/adventures/items_controller.h"

#include <stdexcept>

#include "runtime/types/describe.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

DESCRIBE(IAdventureItemsController) {}
DESCRIBE(ItemsController, IAdventureItemsController) {}

namespace {

// The range constructor converts each element through ItemValue's implicit constructor.
std::vector<ItemValue> Values(const std::vector<ItemValueDef>& defs) {
    return {defs.begin(), defs.end()};
}

} // namespace

bool IAdventureItemsController::TrySpend(const std::vector<ItemValueDef>& itemsDefs,
                                         const AdditionalOperationInfo& additionalInfo) {
    return TrySpend(Values(itemsDefs), additionalInfo);
}

void IAdventureItemsController::Give(const std::vector<ItemValue>& items,
                                     const AdditionalOperationInfo& additionalInfo) {
    for (const ItemValue& item : items)
        Add(item, additionalInfo);
}

bool IAdventureItemsController::Have(ItemType itemType, int amount) const {
    const Ref<ItemData> item = GetItemData(itemType);
    // A kind without an entry fails even for an amount of 0.
    return item && item->Amount() >= amount;
}

bool IAdventureItemsController::Have(const std::vector<ItemValue>& items) const {
    // Each element is checked by itself: with 3 held, two elements of 3 pass here, while TrySpend
    // adds them up to 6 and refuses.
    for (const ItemValue& item : items) {
        if (!Have(item.Type, item.Amount))
            return false;
    }
    return true;
}

bool IAdventureItemsController::Have(const std::vector<ItemValueDef>& itemsDefs) const {
    return Have(Values(itemsDefs));
}

void ItemsController::Add(ItemType itemType, int amountDelta, const AdditionalOperationInfo& additionalInfo) {
    if (amountDelta < 1)
        return;
    Ref<ItemData> item = _items->Find(itemType);
    if (item) {
        item->Add(amountDelta, additionalInfo);
    } else {
        const Ref<ItemDef> def = _items->Def() ? _items->Def()->Find(itemType) : nullptr;
        if (!def)
            return;
        // Create adds the amount itself, so a second Add here would count it twice.
        item = _items->Create(def, amountDelta, additionalInfo);
    }
    ItemChanged.Raise(item);
}

bool ItemsController::TrySpend(ItemType itemType, int amount, const AdditionalOperationInfo& additionalInfo) {
    const Ref<ItemData> item = _items->Find(itemType);
    // A negative amount gets past this check for a kind with an entry, and Spend then throws
    // before changing anything.
    if (!item || item->Amount() < amount)
        return false;
    item->Spend(amount, additionalInfo);
    ItemChanged.Raise(item);
    return true;
}

bool ItemsController::TrySpend(const std::vector<ItemValue>& items, const AdditionalOperationInfo& additionalInfo) {
    // A kind listed twice must be held in the sum of its amounts, or the second spend would fail after the first.
    // A negative amount is refused before anything is spent, so that the error leaves the items as they were.
    OrderedMap<ItemType, int> totals;
    for (const ItemValue& item : items) {
        if (item.Amount < 0)
            throw std::invalid_argument("Value must be positive");
        totals[item.Type] += item.Amount;
    }
    for (const auto& [type, amount] : totals) {
        if (!Have(type, amount))
            return false;
    }
    // The results can be ignored because the totals were checked above. ItemChanged is raised for
    // each element, so a kind listed twice notifies twice.
    for (const ItemValue& item : items)
        TrySpend(item.Type, item.Amount, additionalInfo);
    return true;
}

Ref<ItemData> ItemsController::GetItemData(ItemType itemType) const {
    return _items->Find(itemType);
}

} // namespace TansyBrook
