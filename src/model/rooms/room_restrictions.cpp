#include <algorithm>

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/rooms/slots_data.h"
#include "model/scenes/locations_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

namespace {

bool AreAllInstalled(const std::string& locationId) {
    return std::ranges::all_of(Resolve<SlotsData>()->GetSlotsFromLocation(locationId),
                               [](const Ref<SlotData>& slot) { return slot->CheckItemInstalled(); });
}

Ref<SlotData> FindSlot(const std::string& slotId) {
    return slotId.empty() ? nullptr : Resolve<SlotsData>()->GetSlot(slotId);
}

} // namespace

/// Every slot of an existing room holds an installed item; a room without slots passes.
struct LocationUpgradedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        if (!Resolve<LocationsData>()->FindLocationDataById(LocationId)) {
            Log::Error("Failed to find room with id '" + LocationId + "'");
            return false;
        }
        return AreAllInstalled(LocationId);
    }

    std::string LocationId;
};
DESCRIBE(LocationUpgradedRestrictionDef, RestrictionDef) {
    FIELD(LocationId);
}

/// Every slot of the location holds an installed item; an unknown location, which has none, passes.
struct LocationFullyUpgradedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return AreAllInstalled(LocationId); }

    std::string LocationId;
};
DESCRIBE(LocationFullyUpgradedRestrictionDef, RestrictionDef) {
    FIELD(LocationId);
}

struct SlotUnlockedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<SlotData> slot = FindSlot(SlotId);
        return slot && slot->State() == SlotState::Unlocked;
    }

    std::string SlotId;
};
DESCRIBE(SlotUnlockedRestrictionDef, RestrictionDef) {
    FIELD(SlotId);
}

/// The slot holds an installed item. `Level` is carried but not tested.
struct SlotUpgradedToSpecificLevelRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<SlotData> slot = FindSlot(SlotId);
        return slot && slot->CheckItemInstalled();
    }

    std::string SlotId;
    int Level = 0;
};
DESCRIBE(SlotUpgradedToSpecificLevelRestrictionDef, RestrictionDef) {
    FIELD(SlotId);
    FIELD(Level);
}

/// The slot that offers the item shows it, whether or not it is the slot's default one.
struct ItemInstalledRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<SlotData> slot = Resolve<SlotsData>()->GetSlotByItemId(ItemId);
        return slot && slot->ItemId() == ItemId;
    }

    std::string ItemId;
};
DESCRIBE(ItemInstalledRestrictionDef, RestrictionDef) {
    FIELD(ItemId);
}

/// The player owns the item, bought or given.
struct ItemAcquiredRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<SlotData> slot = Resolve<SlotsData>()->GetSlotByItemId(ItemId);
        return slot && slot->IsAcquired(ItemId);
    }

    std::string ItemId;
};
DESCRIBE(ItemAcquiredRestrictionDef, RestrictionDef) {
    FIELD(ItemId);
}

} // namespace TansyBrook
