#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binding/collection.h"
#include "binding/context.h"
#include "binding/property.h"
#include "core/operation_info.h"
#include "defs/adventures/items_def.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

/// An amount of one kind of adventure item.
struct ItemValue {
    ItemValue() = default;
    ItemValue(ItemType type, int amount) : Type(type), Amount(amount) {}
    /// Converts implicitly, as definitions hand their values on.
    ItemValue(const ItemValueDef& def) : Type(def.Type), Amount(def.Amount) {}

    static ItemValue Empty() { return {}; }
    /// "Wood 3".
    std::string ToString() const;
    bool operator==(const ItemValue&) const = default;

    ItemType Type = ItemType::None;
    int Amount = 0;
};

struct ItemSave {
    ItemType Type = ItemType::None;
    int Amount = 0;
};

struct ItemsSave {
    std::vector<ItemSave> Items;
};

/// What the player holds of one kind of adventure item.
class ItemData final : public Context {
public:
    /// The name of the item, its signed change and why; raised on every add and spend of any item. A listener that
    /// throws is logged and the change stands.
    static Event<std::string, int, AdditionalOperationInfo>& OnItemChangedEvent();

    /// None of it.
    explicit ItemData(Ref<ItemDef> def);
    /// The saved amount, added as an initialisation, which notifies.
    ItemData(Ref<ItemDef> def, const ItemSave& save);

    const std::string& Icon() const { return Def->Icon; }
    int Amount() const { return AmountProperty->GetValue(); }
    /// Moves the shown amount by the same step, so that what another part holds back from the display stays held.
    void SetAmount(int amount);
    int DisplayAmount() const { return DisplayAmountProperty->GetValue(); }
    void SetDisplayAmount(int amount) { DisplayAmountProperty->SetValue(amount); }

    /// Both throw "Value must be positive" for a negative value; Spend throws "Not enough amount" beyond what is held.
    void Add(int value, const AdditionalOperationInfo& info);
    void Spend(int value, const AdditionalOperationInfo& info);
    bool HasEnough(int value) const { return Amount() >= value; }

    ItemSave Save() const;
    /// Takes the saved amount, without notifying, when the save is of this kind; otherwise nothing.
    void Restore(const ItemSave& save);

    const Ref<ItemDef> Def;
    const Ref<Property<int>> AmountProperty = New<Property<int>>();
    const Ref<Property<int>> DisplayAmountProperty = New<Property<int>>();

private:
    void RaiseChanged(int change, const AdditionalOperationInfo& info) const;
};

/// What the testers' menu may do to the adventure items.
class ICheatableItemsData : public virtual Object {
public:
    /// Drops every entry; a kind given later gets a new one.
    virtual void Clear() = 0;
};

/// The adventure items the player holds: every kind that is not a quest item from the start, a quest item from the
/// first time it is given. Change them through `IAdventureItemsController`.
class ItemsData final : public Context, public ICheatableItemsData {
public:
    const Ref<ItemsDef>& Def() const;

    /// Rebuilds the list with none of anything.
    void Initialize();
    /// Appends an entry for the kind and adds the amount to it, which notifies when above 0.
    Ref<ItemData> Create(const Ref<ItemDef>& def, int amount, const AdditionalOperationInfo& info);
    /// None when the kind has no entry.
    Ref<ItemData> Find(ItemType type) const;

    /// Only what is held, at least 1 of a kind.
    ItemsSave Save() const;
    /// Kinds missing from the save hold none, or have no entry for a quest item; saved kinds that have no definition
    /// are dropped.
    void Restore(const ItemsSave& save);
    void Clear() override { Items->Clear(); }

    /// In the order they were made.
    const Ref<Collection<ItemData>> Items = New<Collection<ItemData>>();

private:
    void Reset();

    Inject<GameDef> _gameDef;
};

namespace ItemsHelper {

/// The first entry of the kind with true, or the empty value with false.
std::pair<bool, ItemValue> TryGetItem(const std::optional<std::vector<ItemValue>>& items, ItemType type);

} // namespace ItemsHelper

} // namespace TansyBrook
