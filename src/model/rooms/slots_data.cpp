/*
 * Builds one state object for each slot definition, answers which item a slot shows, owns or
 * offers next, and turns the slots into save records and back. Initialize fills three maps from
 * the definitions; the map by item holds the same SlotData objects as the map by slot id, so a
 * change made through one is seen through the other. Restore only updates slots that are already
 * in the map, so it has to run after Initialize.
 */
#include "model/rooms/slots_data.h"

#include <algorithm>
#include <stdexcept>

#include "defs/game_def.h"
#include "defs/rooms/slots_def.h"
#include "model/rooms/room_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(SlotState, Locked, Unlocked);

DESCRIBE(SlotSave) {
    FIELD(Id);
    FIELD(ItemId);
    FIELD(State);
    FIELD(AcquiredItems);
}

DESCRIBE(SlotsSave) {
    FIELD(Slots);
}

DESCRIBE(SlotData, Context) {
    PROPERTY(Id);
    PROPERTY(Def);
    PROPERTY(ItemIdProperty);
    PROPERTY(StateProperty);
}

DESCRIBE(SlotsData, Context) {}

// `_id` is read from `Def` because the parameter `def` has been moved from by then. This relies on
// `Def` being declared before `_id`, since members are built in the order of their declaration.
SlotData::SlotData(Ref<SlotDef> def) : Def(std::move(def)), _id(Def->Id) {
    SetItemId(Def->DefaultItemId);
    SetState(SlotState::Locked);
}

bool SlotData::IsAcquired(const std::string& itemId) const {
    return std::ranges::find(_acquiredItems, itemId) != _acquiredItems.end();
}

void SlotData::Acquire(const std::string& itemId) {
    if (!IsAcquired(itemId))
        _acquiredItems.push_back(itemId);
}

bool SlotData::CheckItemInstalled() const {
    const std::string itemId = ItemId();
    return !itemId.empty() && itemId != Def->DefaultItemId && GetItemIndex(itemId) >= 0;
}

int SlotData::GetItemsCount() const {
    // The default item is taken to be one of `Items`: five items count as 4 with a default and as
    // 5 without one.
    const int count = static_cast<int>(Def->Items.size());
    return Def->DefaultItemId.empty() ? count : count - 1;
}

int SlotData::GetItemIndex(const std::string& itemId) const {
    const auto found = std::ranges::find_if(Def->Items, [&](const auto& item) { return item->Id == itemId; });
    return found == Def->Items.end() ? -1 : static_cast<int>(found - Def->Items.begin());
}

Ref<SlotItemDef> SlotData::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(Def->Items.size()))
        throw std::out_of_range("index: the slot '" + _id + "' has no item " + std::to_string(index));
    return Def->Items[index];
}

Ref<SlotItemDef> SlotData::GetCurrentItem() const {
    const int index = GetCurrentItemIndex();
    return index < 0 ? nullptr : Def->Items[index];
}

bool SlotData::TryGetNextItemIndex(int& next) const {
    // An id that is not among the items has index -1, so it leads to 0 just as an empty slot does.
    // With three items and the last one shown, `next` becomes 3 and the result is false; `next` is
    // written in that case too, so test the result before using it as an index.
    next = ItemId().empty() ? 0 : GetCurrentItemIndex() + 1;
    return next < static_cast<int>(Def->Items.size());
}

Ref<SlotItemDef> SlotData::TryGetNextItem() const {
    int next = 0;
    return TryGetNextItemIndex(next) ? Def->Items[next] : nullptr;
}

Ref<SlotItemDef> SlotData::TryGetLastItem() const {
    return Def->Items.empty() ? nullptr : Def->Items.back();
}

bool SlotData::IsNextItem(const std::string& itemId) const {
    const int index = GetItemIndex(itemId);
    if (index < 0)
        return false;
    // While the slot shows nothing, the default item stands in for the current one: with the
    // default at index 0, the item at 1 is next. TryGetNextItemIndex gives 0 in the same state.
    // Without a default the index is -1, and only the first item is next.
    const int current = GetItemIndex(ItemId().empty() ? Def->DefaultItemId : ItemId());
    return current < 0 ? index == 0 : index == current + 1;
}

SlotSave SlotData::Save() const {
    return {_id, ItemId(), static_cast<int>(SlotState::Unlocked), _acquiredItems};
}

void SlotData::Restore(const SlotSave& save) {
    // SlotsData::Restore finds the slot by this same id, so `_id` stays equal to the slot's key in
    // the map.
    _id = save.Id;
    SetItemId(GetItemIndex(save.ItemId) >= 0 ? save.ItemId : Def->DefaultItemId);
    SetState(static_cast<SlotState>(save.State));
    // Owned items are replaced, not merged. Going through Acquire keeps a repeated id once, and
    // the ids are not compared with the slot's items.
    _acquiredItems.clear();
    for (const std::string& itemId : save.AcquiredItems)
        Acquire(itemId);
}

void SlotsData::Initialize() {
    // The order of the three checks matters, because each one dereferences what the one before it
    // has tested.
    const Ref<SlotsDef>& def = _gameDef->Slots;
    if (!def)
        throw std::runtime_error("SlotsDef are null. Deserialization problem?");
    if (!def->Slots)
        throw std::runtime_error("Slots are null. Deserialization problem?");
    if (def->Slots->empty())
        throw std::runtime_error("Slots are empty. Deserialization problem?");
    // The slots are created anew, so a Ref taken before a repeated call no longer belongs to these
    // maps.
    _slots.Clear();
    _itemIdToSlot.Clear();
    _itemIdToDef.Clear();
    for (const Ref<SlotDef>& slotDef : *def->Slots) {
        const auto slot = New<SlotData>(slotDef);
        _slots.Add(slotDef->Id, slot);
        for (const Ref<SlotItemDef>& item : slotDef->Items) {
            _itemIdToSlot.Add(item->Id, slot);
            _itemIdToDef.Add(item->Id, item);
        }
    }
}

Ref<SlotData> SlotsData::GetSlot(const std::string& slotId) const {
    // A caller whose id may be empty has to test it first, as FindSlot does for the restrictions.
    if (slotId.empty())
        throw std::invalid_argument("slotId");
    const Ref<SlotData>* slot = _slots.Find(slotId);
    return slot ? *slot : nullptr;
}

Ref<SlotData> SlotsData::GetSlotByItemId(const std::string& itemId) const {
    const Ref<SlotData>* slot = _itemIdToSlot.Find(itemId);
    return slot ? *slot : nullptr;
}

Ref<SlotItemDef> SlotsData::GetItemDef(const std::string& itemId) const {
    const Ref<SlotItemDef>* item = _itemIdToDef.Find(itemId);
    return item ? *item : nullptr;
}

std::vector<Ref<SlotData>> SlotsData::GetSlotsFromLocation(const std::string& locationId) const {
    // A location that no slot names gives an empty list, not an error. CalculateStarsData then
    // reports 0 of 0, for which IsFull is true.
    std::vector<Ref<SlotData>> slots;
    for (const auto& [id, slot] : _slots) {
        if (slot->Def->Location == locationId)
            slots.push_back(slot);
    }
    return slots;
}

std::vector<Ref<SlotData>> SlotsData::GetSlotsFromLocation(const RoomData& room) const {
    return GetSlotsFromLocation(room.Def->Id);
}

std::vector<Ref<SlotData>> SlotsData::GetSlotsWithoutPrerequisites() const {
    std::vector<Ref<SlotData>> slots;
    for (const auto& [id, slot] : _slots) {
        if (slot->Def->Prerequisites.empty())
            slots.push_back(slot);
    }
    return slots;
}

std::vector<Ref<SlotData>> SlotsData::GetReferencedSlots(const std::string& slotId) const {
    std::vector<Ref<SlotData>> slots;
    for (const auto& [id, slot] : _slots) {
        const auto& prerequisites = slot->Def->Prerequisites;
        // The search stops at the first match, so a slot that names `slotId` in two prerequisites
        // is still added once.
        if (std::ranges::any_of(prerequisites, [&](const auto& prerequisite) { return prerequisite.SlotId == slotId; }))
            slots.push_back(slot);
    }
    return slots;
}

SlotsSave SlotsData::Save() const {
    SlotsSave save;
    for (const auto& [id, slot] : _slots) {
        if (!slot->ItemId().empty())
            save.Slots.push_back(slot->Save());
    }
    return save;
}

void SlotsData::Restore(const SlotsSave& save) {
    for (const SlotSave& record : save.Slots) {
        if (const Ref<SlotData>* slot = _slots.Find(record.Id))
            (*slot)->Restore(record);
    }
}

} // namespace TansyBrook
