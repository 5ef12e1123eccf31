/*
 * Wraps the model's slot, its items and its room in properties that a template can bind to. The
 * properties take their values from the model when Update runs, and InitItems builds the item list
 * as a separate step. A selection is kept twice, as a flag on each item and in
 * SelectedSlotItemProperty, so the methods that select write both. A click selects first, which
 * calls the single selection callback, and then raises ItemClicked.
 */
#include "rooms/selector/slot_selector_contexts.h"

#include <stdexcept>

#include "defs/restriction_def.h"
#include "defs/rooms/room_def.h"
#include "defs/rooms/slots_def.h"
#include "model/rooms/room_data.h"
#include "model/rooms/slots_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {

DESCRIBE(SlotItem, Context) {
    PROPERTY(Def);
    PROPERTY(Icon);
    PROPERTY(Cost);
    PROPERTY(IsDefault);
    PROPERTY(IsSelectedProperty);
    COMMAND(OnItemClick);
}

DESCRIBE(Slot, Context) {
    PROPERTY(IdProperty);
    PROPERTY(NameProperty);
    PROPERTY(IsFullyUpgradedProperty);
    PROPERTY(IsUpgradableProperty);
    PROPERTY(IsUpdateStatsHiddenProperty);
    PROPERTY(IsImportantProperty);
    PROPERTY(Items);
    PROPERTY(SelectedSlotItemProperty);
    PROPERTY(ShowPaidItems);
    PROPERTY(Data);
}

DESCRIBE(Room, Context) {
    PROPERTY(NameProperty);
    PROPERTY(StarsAmountProperty);
    PROPERTY(StarsLimitProperty);
    PROPERTY(IsFullyUpgradedProperty);
}

namespace {

int PriceOf(const SlotItemDef& item) {
    return item.Cost ? static_cast<int>(item.Cost->Amount) : 0;
}

} // namespace

// Icon reads the member Def, since the parameter has been moved from by then; this relies on Def
// being declared before Icon.
SlotItem::SlotItem(Ref<SlotItemDef> def, int cost, bool isDefault)
    : BasePageContext(ViewTemplate), Def(std::move(def)), Icon(Def->Icon), Cost(cost), IsDefault(isDefault) {}

Slot::Slot(Ref<SlotData> data, bool showPaidItems) : Data(std::move(data)), ShowPaidItems(showPaidItems) {
    Update();
}

Slot& Slot::Update() {
    IdProperty->SetValue(Data->Id());
    NameProperty->SetValue(Data->Def->Name);
    IsFullyUpgradedProperty->SetValue(Data->CheckItemInstalled());
    IsUpgradableProperty->SetValue(Data->State() == SlotState::Unlocked);
    IsUpdateStatsHiddenProperty->SetValue(Data->Def->UpdateStatsHidden);
    // Worked out from two properties set above, so it has to follow them: important means unlocked
    // and still without an item of its own.
    IsImportantProperty->SetValue(!IsFullyUpgradedProperty->GetValue() && IsUpgradableProperty->GetValue());
    return *this;
}

Slot& Slot::InitItems() {
    ClearItems();
    // While this is false no item is marked, so a slot that has only its default item opens with
    // nothing selected.
    const bool holdsOwnItem = Data->CheckItemInstalled();
    for (const Ref<SlotItemDef>& def : Data->Def->Items) {
        if (def->IsHidden)
            continue;
        const bool isDefault = def->Id == Data->Def->DefaultItemId;
        int price = 0;
        // An acquired item other than the default skips these checks and keeps a price of 0. One
        // priced at 50 and not acquired is left out when ShowPaidItems is false, and otherwise
        // still has to pass its restriction.
        if (isDefault || !Data->IsAcquired(def->Id)) {
            price = PriceOf(*def);
            if (!ShowPaidItems && (price >= 1 || def->IsOffer))
                continue;
            if (!RestrictionDefUtils::IsPasses(def->AvailabilityRestriction))
                continue;
        }
        const auto item = New<SlotItem>(def, price, isDefault);
        // Marking the installed item here does not call the selection callback.
        item->SetIsSelected(holdsOwnItem && Data->IsCurrentItem(def->Id));
        item->OnItemClickEvent = {this, [this](Ref<SlotItem> clicked) { HandleItemClick(clicked); }};
        Items->Add(item);
        if (item->IsSelected())
            SelectedSlotItemProperty->SetValue(item);
    }
    return *this;
}

// Items are disposed while the collection still lists them; after Clear there would be none left
// to walk.
void Slot::ClearItems() {
    for (const Ref<SlotItem>& item : Items->Items())
        item->Dispose();
    Items->Clear();
}

// Draws from the listed items only, so a hidden or filtered one cannot come up. An empty list
// changes nothing.
Slot& Slot::SelectRandom() {
    if (Items->Count() == 0)
        return *this;
    const int drawn = Random::Shared().Range(0, Items->Count());
    for (int index = 0; index < Items->Count(); ++index) {
        const Ref<SlotItem> item = Items->At(index);
        item->SetIsSelected(index == drawn);
        if (index == drawn)
            SelectedSlotItemProperty->SetValue(item);
    }
    return *this;
}

// An id that is not listed deselects every item and calls nobody. The callback runs inside the
// loop over Items, so it must not rebuild the list.
Slot& Slot::SelectedItem(const std::string& itemId) {
    for (const Ref<SlotItem>& item : Items->Items()) {
        item->SetIsSelected(item->Def->Id == itemId);
        if (item->IsSelected()) {
            SelectedSlotItemProperty->SetValue(item);
            SelectedItemChangedEvent(item->Def);
        }
    }
    return *this;
}

Ref<SlotItemDef> Slot::GetSelectedItem() const {
    for (const Ref<SlotItem>& item : *Items)
        if (item->IsSelected())
            return item->Def;
    return nullptr;
}

// Holds one listener: a second call replaces the first.
Slot& Slot::WhenSelectedItemChanged(Callback<void(Ref<SlotItemDef>)> callback) {
    SelectedItemChangedEvent = std::move(callback);
    return *this;
}

void Slot::HandleItemClick(const Ref<SlotItem>& item) {
    SelectedItem(item->Def->Id);
    ItemClicked.Raise(item);
}

void Slot::Dispose() {
    SelectedItemChangedEvent = nullptr;
    ItemClicked.Clear();
    ClearItems();
    Context::Dispose();
}

// Update reads the injected _slots, so it runs once the container has created the room and not in
// the constructor.
Ref<Room> Room::Instantiate(const Ref<RoomData>& locationData, const Ref<Container>& instantiator) {
    if (!locationData)
        throw std::invalid_argument("locationData");
    if (!instantiator)
        throw std::invalid_argument("instantiator");
    const Ref<Room> room = instantiator->Create<Room>(locationData);
    room->Update();
    return room;
}

Room& Room::Update() {
    NameProperty->SetValue(Data->Def->Name);
    const RoomStars stars = Data->CalculateStarsData(*_slots);
    StarsAmountProperty->SetValue(stars.Installed);
    StarsLimitProperty->SetValue(stars.Total);
    // With 3 of 5 stars this is false; a room with no stars to earn, 0 of 0, counts as fully
    // upgraded.
    IsFullyUpgradedProperty->SetValue(stars.Installed == stars.Total);
    return *this;
}

} // namespace TansyBrook
