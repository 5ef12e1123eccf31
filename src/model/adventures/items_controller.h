#pragma once

#include <vector>

#include "core/operation_info.h"
#include "defs/adventures/items_def.h"
#include "model/adventures/items_data.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// The one way to give, spend and check adventure items.
class IAdventureItemsController : public virtual Object {
public:
    /// After every add or spend that changed something. A listener that throws reaches the caller.
    Event<Ref<ItemData>> ItemChanged;

    /// An amount below 1, or a kind without a definition, changes nothing.
    virtual void Add(ItemType itemType, int amountDelta, const AdditionalOperationInfo& additionalInfo) = 0;
    void Add(const ItemValue& itemValue, const AdditionalOperationInfo& additionalInfo) {
        Add(itemValue.Type, itemValue.Amount, additionalInfo);
    }
    /// False, spending nothing, when the kind is not held in that amount.
    virtual bool TrySpend(ItemType itemType, int amount, const AdditionalOperationInfo& additionalInfo) = 0;
    /// All or nothing: the amounts of each kind are added up and checked before anything is spent.
    virtual bool TrySpend(const std::vector<ItemValue>& items, const AdditionalOperationInfo& additionalInfo) = 0;
    bool TrySpend(const std::vector<ItemValueDef>& itemsDefs, const AdditionalOperationInfo& additionalInfo);
    void Give(const std::vector<ItemValue>& items, const AdditionalOperationInfo& additionalInfo);
    void Give(const ItemValue& item, const AdditionalOperationInfo& additionalInfo) { Add(item, additionalInfo); }
    void Give(ItemType itemType, int amountDelta, const AdditionalOperationInfo& additionalInfo) {
        Add(itemType, amountDelta, additionalInfo);
    }
    /// None when the kind has no entry.
    virtual Ref<ItemData> GetItemData(ItemType itemType) const = 0;
    /// Whether the kind has an entry holding at least `amount`.
    bool Have(ItemType itemType, int amount) const;
    bool Have(const std::vector<ItemValue>& items) const;
    bool Have(const std::vector<ItemValueDef>& itemsDefs) const;
};

class ItemsController final : public IAdventureItemsController {
public:
    void Add(ItemType itemType, int amountDelta, const AdditionalOperationInfo& additionalInfo) override;
    bool TrySpend(ItemType itemType, int amount, const AdditionalOperationInfo& additionalInfo) override;
    bool TrySpend(const std::vector<ItemValue>& items, const AdditionalOperationInfo& additionalInfo) override;
    Ref<ItemData> GetItemData(ItemType itemType) const override;

private:
    Inject<ItemsData> _items;
};

} // namespace TansyBrook
