// What the slot selector's template shows: the slot, each item it lists, and the room with its stars.
#pragma once

#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class RoomData;
class SlotData;
class SlotsData;
struct SlotItemDef;

/// One item in the selector's list. Its view is "UI/SlotSelectorWindow/Items/Slot Item".
class SlotItem final : public BasePageContext {
public:
    static constexpr char ViewTemplate[] = "UI/SlotSelectorWindow/Items/Slot Item";

    SlotItem(Ref<SlotItemDef> def, int cost, bool isDefault);

    bool IsSelected() const { return IsSelectedProperty->GetValue(); }
    void SetIsSelected(bool selected) { IsSelectedProperty->SetValue(selected); }
    /// Its view calls it.
    void OnItemClick() { OnItemClickEvent(this); }

    const Ref<SlotItemDef> Def;
    const std::string Icon;
    /// What the item costs the player now: nothing for one already owned.
    const int Cost;
    const bool IsDefault;
    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();
    Callback<void(Ref<SlotItem>)> OnItemClickEvent;
};

/// The slot being decorated and the items it offers, in the order of its definition.
class Slot final : public Context {
public:
    Slot(Ref<SlotData> data, bool showPaidItems);

    /// Reads the slot's state again.
    Slot& Update();
    /// Lists the items the player may choose: owned ones always, others while they pass their conditions, and priced
    /// or offered ones only where paid items are shown.
    Slot& InitItems();
    void ClearItems();
    /// Selects one of the listed items at random, telling nobody.
    Slot& SelectRandom();
    /// Selects the item and tells the listener, also when it was selected already.
    Slot& SelectedItem(const std::string& itemId);
    /// None while nothing is selected.
    Ref<SlotItemDef> GetSelectedItem() const;
    Slot& WhenSelectedItemChanged(Callback<void(Ref<SlotItemDef>)> callback);
    void HandleItemClick(const Ref<SlotItem>& item);
    void Dispose() override;

    const std::string& Id() const { return IdProperty->GetValue(); }
    Ref<SlotItem> SelectedSlotItem() const { return SelectedSlotItemProperty->GetValue(); }

    const Ref<SlotData> Data;
    const bool ShowPaidItems;
    const Ref<Property<std::string>> IdProperty = New<Property<std::string>>();
    const Ref<Property<std::string>> NameProperty = New<Property<std::string>>();
    /// The slot holds an item of its own other than the default one.
    const Ref<Property<bool>> IsFullyUpgradedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsUpgradableProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsUpdateStatsHiddenProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsImportantProperty = New<Property<bool>>();
    const Ref<Collection<SlotItem>> Items = New<Collection<SlotItem>>();
    const Ref<Property<Ref<SlotItem>>> SelectedSlotItemProperty = New<Property<Ref<SlotItem>>>();

    Callback<void(Ref<SlotItemDef>)> SelectedItemChangedEvent;
    Event<Ref<SlotItem>> ItemClicked;
};

/// The room of the slot, with its stars: the slots that hold an item of their own, out of all.
class Room final : public Context {
public:
    /// Throws std::invalid_argument naming the argument that is missing.
    static Ref<Room> Instantiate(const Ref<RoomData>& locationData, const Ref<Container>& instantiator);

    explicit Room(Ref<RoomData> data) : Data(std::move(data)) {}

    Room& Update();

    const Ref<RoomData> Data;
    const Ref<Property<std::string>> NameProperty = New<Property<std::string>>();
    const Ref<Property<int>> StarsAmountProperty = New<Property<int>>();
    const Ref<Property<int>> StarsLimitProperty = New<Property<int>>();
    const Ref<Property<bool>> IsFullyUpgradedProperty = New<Property<bool>>();

private:
    Inject<SlotsData> _slots;
};

} // namespace TansyBrook
