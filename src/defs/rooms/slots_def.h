#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/records/cost_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

class SlotData;

/// A side effect of an item while it stands in its slot. No kind is defined yet, so the definitions carry none.
struct SlotItemComponentDef : virtual Object {
    /// The item has just become the slot's item.
    virtual void Add(SlotData& slot) = 0;
    /// The item is about to be replaced.
    virtual void Remove(SlotData& slot) = 0;
};

/// One look of a slot. Its id is unique over all slots, so it names its slot too; the item's template has the same id.
struct SlotItemDef : virtual Object {
    /// Empty when there is none.
    const std::vector<Ref<SlotItemComponentDef>>& GetComponents() const { return Components; }

    std::string Id;
    /// The text key of the item's own name, such as "Tiled stove", which no other item shares.
    std::string Name;
    std::string Icon;
    std::string OfferIcon;
    /// None for a free item.
    Ref<CostDef> Cost;
    /// An item that the player does not own is offered only while this passes.
    RestrictionList AvailabilityRestriction;
    std::vector<Ref<SlotItemComponentDef>> Components;
    /// Never offered for sale.
    bool IsHidden = false;
    /// Sold through offers; offered, while not owned, only where paid items are.
    bool IsOffer = false;
};

struct SlotPrerequisiteDef {
    /// The slot that must hold an installed item first.
    std::string SlotId;
};

/// A place in a room that shows one of its items.
struct SlotDef : virtual Object {
    std::string Id;
    std::string Name;
    /// The id of the room.
    std::string Location;
    int Experience = 0;
    bool UpdateStatsHidden = false;
    /// What the slot shows before anything is installed; one of `Items`, but showing it counts as nothing installed.
    /// A slot that waits for prerequisites has none, since a slot that shows an item is saved as unlocked.
    std::string DefaultItemId;
    std::vector<SlotPrerequisiteDef> Prerequisites;
    RestrictionList Restrictions;
    /// In upgrade order: "next" and "last" go by it.
    std::vector<Ref<SlotItemDef>> Items;
};

/// Names a set of items; nothing reads it yet.
struct SlotItemGroupDef : virtual Object {
    std::string Name;
    std::vector<std::string> Items;
};

struct SlotsDef : virtual Object {
    /// Absent tells a file that lost its list from one that has no slots.
    std::optional<std::vector<Ref<SlotDef>>> Slots;
};

} // namespace TansyBrook
