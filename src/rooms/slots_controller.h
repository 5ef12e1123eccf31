#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IAnalyticsService;
class IGameStateController;
class LocationsData;
class ResourcesData;
class SlotData;
class SlotsData;

/// The one way a slot opens or changes its item (docs/rooms.md).
class SlotsController final : public virtual Object {
public:
    /// Opens every locked slot whose prerequisites hold, as the game starts.
    void Initialize() { TryUnlockSlots(); }
    /// Opens every locked slot whose prerequisites hold; call it after an installation.
    void TryUnlockSlots();
    /// Throws for an unknown id.
    void UnlockSlot(const std::string& slotId);
    /// Pays for an item the first time it is taken, shows it in its slot, reports and saves. Throws for an item of a
    /// locked slot, after the payment, and for an item that no slot has.
    void InstallSlotItem(const std::string& itemId);
    /// The item is what its slot shows.
    bool IsInstalled(const std::string& itemId) const;
    /// Every slot that this one waits for holds an installed item. Logs an unknown id and answers false.
    bool CheckPrerequisites(const std::string& slotId) const;
    bool CheckPrerequisites(const SlotData& slot) const;

    /// An item stands in its slot, and the installation is about to be saved: what the item pays for, such as a quest's
    /// stage, is settled here so that the same save holds both. Gets the slot's id.
    Event<std::string> SlotInstalling;
    /// After every installation.
    Event<> SlotInstalled;

private:
    Inject<SlotsData> _slots;
    Inject<LocationsData> _locations;
    Inject<ResourcesData> _resources;
    Inject<IAnalyticsService> _analytics;
    Inject<IGameStateController> _gameState;
};

void InstallRooms(Container& container);

} // namespace TansyBrook
