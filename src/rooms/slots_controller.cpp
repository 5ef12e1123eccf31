/*
 * Opens slots and changes their items, and carries each installation through payment, analytics,
 * item components, events and the save. InstallSlotItem does not open further slots; its caller
 * runs TryUnlockSlots afterwards, which tests the locked ones against the items now installed.
 * InstallRooms binds these classes and the other room systems into the container.
 */
#include "rooms/slots_controller.h"

#include <stdexcept>

#include "analytics/analytics_service.h"
#include "analytics/events/progress_events.h"
#include "analytics/events/resource_events.h"
#include "core/logging/log.h"
#include "defs/rooms/slots_def.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rooms/decor_controller.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "persistence/game_state_controller.h"
#include "rooms/scene/restriction_binding.h"
#include "rooms/slot_item_reward.h"
#include "rooms/story/story_state_controller.h"
#include "rooms/timeline/cutscene_installer.h"
#include "rooms/visibility/scene_visibility.h"
#include "rooms/weather/weather_controller.h"
#include "rooms/world/location_tasks.h"
#include "rooms/world/world_view.h"
#include "rooms/world_ui/map_pins_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void SlotsController::TryUnlockSlots() {
    // One pass is enough: prerequisites ask for installed items and not for open slots, so opening
    // one slot cannot fulfil the condition of another.
    for (const auto& [id, slot] : _slots->Slots()) {
        if (slot->State() == SlotState::Locked && CheckPrerequisites(*slot))
            slot->SetState(SlotState::Unlocked);
    }
}

// Does not ask for the prerequisites, so a reward can open a slot ahead of its turn.
void SlotsController::UnlockSlot(const std::string& slotId) {
    const Ref<SlotData> slot = slotId.empty() ? nullptr : _slots->GetSlot(slotId);
    if (!slot)
        throw std::invalid_argument("Can't find slot with id=" + slotId);
    slot->SetState(SlotState::Unlocked);
}

void SlotsController::InstallSlotItem(const std::string& itemId) {
    const Ref<SlotData> slot = _slots->GetSlotByItemId(itemId);
    if (!slot)
        throw std::invalid_argument("There is no slot with the item '" + itemId + "'");
    const Ref<SlotItemDef> item = _slots->GetItemDef(itemId);
    // Read before SetItemId below, after which the slot would name the new item. None when there
    // is no such definition.
    const Ref<SlotItemDef> previous = _slots->GetItemDef(slot->ItemId());
    const Ref<RoomData> room = _locations->FindLocationDataById(slot->Def->Location);
    const int installedBefore = room ? room->CalculateStarsData(*_slots).Installed : 0;

    std::string reason = ResourceChangeReasons::ItemInstalled;
    if (!slot->IsAcquired(itemId)) {
        // An item without a cost is acquired without spending, and its reason stays ItemInstalled,
        // as for an item already owned.
        if (item->Cost) {
            reason = ResourceChangeReasons::ItemPurchased;
            _resources->Get(item->Cost->Type)->Spend(item->Cost->Amount, {reason, itemId});
        }
        slot->Acquire(itemId);
    }
    if (slot->State() == SlotState::Locked)
        throw std::logic_error("Попытка установить предмет " + itemId + " в закрытый слот " + slot->Id());

    // The old item's components are removed while the slot still names that item, and the new
    // one's are added after the change. Installing the current item again removes its components
    // and adds them back.
    if (previous) {
        for (const Ref<SlotItemComponentDef>& component : previous->GetComponents())
            component->Remove(*slot);
    }
    slot->SetItemId(itemId);
    _analytics->TrySendEvent(
        New<ResourceReceivedEvent>("decor_normal_item", 1, AdditionalOperationInfo{reason, itemId}));
    if (room) {
        const RoomStars stars = room->CalculateStarsData(*_slots);
        // Reports only the installation that completes the room. With a total of 5, going from 4
        // to 5 sends the event, while swapping an item in the full room stays at 5 and sends none.
        if (stars.Installed > installedBefore && stars.Installed >= stars.Total)
            _analytics->TrySendEvent(
                New<LocationProgressionEvent>(slot->Def->Location, LocationStatusType::LocationFinished));
    }
    for (const Ref<SlotItemComponentDef>& component : item->GetComponents())
        component->Add(*slot);
    Log::Guard([&] { SlotInstalling.Raise(slot->Id()); });
    // The flag follows the item's price and not this payment: putting back an owned item that has
    // a cost also passes true.
    _gameState->Save(item->Cost != nullptr);
    SlotInstalled.Raise();
}

// An item that no slot has counts as not installed, where InstallSlotItem would throw.
bool SlotsController::IsInstalled(const std::string& itemId) const {
    const Ref<SlotData> slot = _slots->GetSlotByItemId(itemId);
    return slot && slot->IsCurrentItem(itemId);
}

bool SlotsController::CheckPrerequisites(const std::string& slotId) const {
    const Ref<SlotData> slot = slotId.empty() ? nullptr : _slots->GetSlot(slotId);
    if (!slot) {
        Log::Error("Failed to find slot '" + slotId + "'.");
        return false;
    }
    return CheckPrerequisites(*slot);
}

// All prerequisites have to hold, so a slot without any passes. An entry with an empty id is
// logged and skipped, while an id that no slot has keeps the slot closed.
bool SlotsController::CheckPrerequisites(const SlotData& slot) const {
    for (const SlotPrerequisiteDef& prerequisite : slot.Def->Prerequisites) {
        if (prerequisite.SlotId.empty()) {
            Log::Error("Slot '" + slot.Id() + "' have prerequisite with null slot id.");
            continue;
        }
        const Ref<SlotData> required = _slots->GetSlot(prerequisite.SlotId);
        if (!required || !required->CheckItemInstalled())
            return false;
    }
    return true;
}

void InstallRooms(Container& container) {
    container.Bind<SlotsController>();
    container.Bind<DecorController>();
    // Bound under the interface, so the reward is applied without its caller knowing this class.
    container.Bind<SlotItemRewardApplier>().As<IRewardApplier>();
    InstallSceneVisibility(container);
    InstallWeather(container);
    // Before the world, whose camera is a timeline reference.
    InstallCutscenes(container);
    InstallWorldView(container);
    container.Bind<MainLocation>().As<IMainLocation>();
    InstallWorldUi(container);
    InstallStory(container);
    InstallRoomScene(container);
}

} // namespace TansyBrook
