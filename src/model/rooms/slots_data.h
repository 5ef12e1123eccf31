#pragma once

#include <string>
#include <vector>

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class GameDef;
class RoomData;
struct SlotDef;
struct SlotItemDef;

/// A locked slot takes no item and does not answer a tap.
enum class SlotState { Locked = 0, Unlocked = 1 };

struct SlotSave {
    std::string Id;
    std::string ItemId;
    /// Always written as unlocked.
    int State = 0;
    std::vector<std::string> AcquiredItems;
};

struct SlotsSave {
    std::vector<SlotSave> Slots;
};

/// One slot of a room: the item it shows, whether it is open, and the items the player owns for it.
class SlotData final : public Context {
public:
    /// Locked, showing its default item, owning nothing.
    explicit SlotData(Ref<SlotDef> def);

    const std::string& Id() const { return _id; }
    /// Empty when the slot shows nothing.
    std::string ItemId() const { return ItemIdProperty->GetValue(); }
    void SetItemId(const std::string& itemId) { ItemIdProperty->SetValue(itemId); }
    SlotState State() const { return static_cast<SlotState>(StateProperty->GetValue()); }
    void SetState(SlotState state) { StateProperty->SetValue(static_cast<int>(state)); }

    /// In the order they came; owning an item is for good.
    const std::vector<std::string>& AcquiredItems() const { return _acquiredItems; }
    bool IsAcquired(const std::string& itemId) const;
    void Acquire(const std::string& itemId);

    /// The slot shows one of its own items, other than its default one. This is what installed means everywhere.
    bool CheckItemInstalled() const;
    bool IsCurrentItem(const std::string& itemId) const { return ItemId() == itemId; }
    /// The items less the default one.
    int GetItemsCount() const;
    /// -1 when the slot has no such item.
    int GetItemIndex(const std::string& itemId) const;
    /// False when the slot has no such item.
    bool TryGetItemIndex(const std::string& itemId, int& index) const {
        index = GetItemIndex(itemId);
        return index >= 0;
    }
    int GetCurrentItemIndex() const { return GetItemIndex(ItemId()); }
    /// Throws std::out_of_range outside the items.
    Ref<SlotItemDef> GetItem(int index) const;
    /// None when the slot shows none of its items.
    Ref<SlotItemDef> GetCurrentItem() const;
    /// The index after the current item, or 0 when it shows none of them; false past the last item.
    bool TryGetNextItemIndex(int& next) const;
    /// None past the last item.
    Ref<SlotItemDef> TryGetNextItem() const;
    /// None for a slot without items.
    Ref<SlotItemDef> TryGetLastItem() const;
    /// The item right after the current one, or after the default one while the slot shows nothing.
    bool IsNextItem(const std::string& itemId) const;

    SlotSave Save() const;
    /// An item that the slot no longer has gives way to the default one.
    void Restore(const SlotSave& save);

    const Ref<SlotDef> Def;
    const Ref<Property<std::string>> ItemIdProperty = New<Property<std::string>>();
    const Ref<Property<int>> StateProperty = New<Property<int>>();

private:
    std::string _id;
    std::vector<std::string> _acquiredItems;
};

/// Every slot of every room, in the order of the definitions.
class SlotsData final : public Context {
public:
    /// Throws when the definitions lost their list of slots or have none in it, or repeat a slot's or an item's id.
    void Initialize();

    const OrderedMap<std::string, Ref<SlotData>>& Slots() const { return _slots; }
    /// The slot of each item.
    const OrderedMap<std::string, Ref<SlotData>>& ItemIdToSlot() const { return _itemIdToSlot; }
    const OrderedMap<std::string, Ref<SlotItemDef>>& ItemIdToDef() const { return _itemIdToDef; }
    /// None for an unknown id; throws std::invalid_argument for an empty one.
    Ref<SlotData> GetSlot(const std::string& slotId) const;
    /// The slot that has the item, or none.
    Ref<SlotData> GetSlotByItemId(const std::string& itemId) const;
    /// None for an empty or unknown id.
    Ref<SlotItemDef> GetItemDef(const std::string& itemId) const;
    std::vector<Ref<SlotData>> GetSlotsFromLocation(const std::string& locationId) const;
    std::vector<Ref<SlotData>> GetSlotsFromLocation(const RoomData& room) const;
    std::vector<Ref<SlotData>> GetSlotsWithoutPrerequisites() const;
    /// The slots that wait for this one, each once.
    std::vector<Ref<SlotData>> GetReferencedSlots(const std::string& slotId) const;

    /// Slots that show nothing are left out, and so come back locked.
    SlotsSave Save() const;
    /// Records of slots that are no longer defined are dropped; slots without a record keep their state.
    void Restore(const SlotsSave& save);

private:
    Inject<GameDef> _gameDef;
    OrderedMap<std::string, Ref<SlotData>> _slots;
    OrderedMap<std::string, Ref<SlotData>> _itemIdToSlot;
    OrderedMap<std::string, Ref<SlotItemDef>> _itemIdToDef;
};

} // namespace TansyBrook
