/*
 * Describes the calendar and its three kinds of day, which name DailyBonusDef as their base and so
 * share its Restrictions, plus the card game that one kind holds.
 */
#include "defs/daily_bonus/daily_bonuses_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LuckyPaintingDef) {
    FIELD(AdPlacementId);
    FIELD(Drop);
}

DESCRIBE(DailyBonusDef) {
    ABSTRACT();
    FIELD(Restrictions);
}

DESCRIBE(ItemDailyBonusDef, DailyBonusDef) {
    FIELD(Icon);
    FIELD(IconLarge);
    FIELD(ItemName);
    FIELD(ItemAmount);
    FIELD(Rewards);
}

DESCRIBE(LootboxDailyBonusDef, DailyBonusDef) {
    FIELD(LootboxId);
}

DESCRIBE(LuckyPaintingDailyBonusDef, DailyBonusDef) {
    FIELD(LuckyPainting);
}

DESCRIBE(DailyBonusesDef) {
    FIELD(Restrictions);
    FIELD(Bonuses);
}

} // namespace TansyBrook
