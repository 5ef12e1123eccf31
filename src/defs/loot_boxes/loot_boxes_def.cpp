/*
 * Describes the loot boxes, from the catalogue down to the drops, which each box holds by value
 * and not through a Ref.
 */
#include "defs/loot_boxes/loot_boxes_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LootBoxDropDef) {
    FIELD(Rewards);
    FIELD(Restriction);
    FIELD(ResourceChangeReasonRequirement);
}

DESCRIBE(LootBoxDef) {
    FIELD(Id);
    FIELD(Timer);
    FIELD(Cost);
    FIELD(AdPlacement);
    FIELD(AdsLimit);
    FIELD(DropDefs);
}

DESCRIBE(LootBoxesDef) {
    FIELD(LootBoxes);
}

} // namespace TansyBrook
