/*
 * Describes the slot definitions, from the whole collection down to the components of an item, and
 * holds no other logic.
 */
#include "defs/rooms/slots_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SlotItemComponentDef) {
    // Add and Remove are pure virtual, so only a derived kind can be created and put in an item's
    // Components.
    ABSTRACT();
}

DESCRIBE(SlotItemDef) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Icon);
    FIELD(OfferIcon);
    FIELD(Cost);
    FIELD(AvailabilityRestriction);
    FIELD(Components);
    FIELD(IsHidden);
    FIELD(IsOffer);
}

DESCRIBE(SlotPrerequisiteDef) {
    FIELD(SlotId);
}

DESCRIBE(SlotDef) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Location);
    FIELD(Experience);
    FIELD(UpdateStatsHidden);
    FIELD(DefaultItemId);
    FIELD(Prerequisites);
    FIELD(Restrictions);
    FIELD(Items);
}

DESCRIBE(SlotItemGroupDef) {
    FIELD(Name);
    FIELD(Items);
}

DESCRIBE(SlotsDef) {
    FIELD(Slots);
}

} // namespace TansyBrook
