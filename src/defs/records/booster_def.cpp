/*
 * Describes the boosters to the runtime: the shared base holds what is shown and sold, and each
 * kind adds its own tuning.
 */
#include "defs/records/booster_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BoosterDef) {
    ABSTRACT();
    FIELD(Id);
    FIELD(Type);
    FIELD(Name);
    FIELD(Description);
    FIELD(Hint);
    // Icon and Background are not declared in BoosterDef itself but come from its base,
    // MiniShopPackDesignDef.
    FIELD(Icon);
    FIELD(IconLocked);
    FIELD(Background);
    FIELD(HardPack);
    FIELD(Restriction);
}

DESCRIBE(BrushBoosterDef, BoosterDef) {
    FIELD(Radius);
    FIELD(SegmentCount);
    FIELD(ScreenEffectProgressThreshold);
}

DESCRIBE(SearchBoosterDef, BoosterDef) {
    FIELD(CenterZoomLevel);
    FIELD(FocusOffDurationMin);
    FIELD(FocusOffDurationMax);
    FIELD(FocusOnDuration);
    FIELD(ScreenEffectHideDuration);
}

// Adds no tuning, but remains a type of its own, so that it can be told from the other kinds.
DESCRIBE(BucketBoosterDef, BoosterDef) {}

DESCRIBE(BombBoosterDef, BoosterDef) {
    FIELD(Radius);
    FIELD(CoolingStep);
    FIELD(BombBonusStep);
}

DESCRIBE(CatBoosterDef, BoosterDef) {
    FIELD(PaintSegments);
    FIELD(Speed);
    FIELD(MoveDelay);
}

DESCRIBE(DogBoosterDef, BoosterDef) {
    FIELD(PaintSegments);
    FIELD(Speed);
}

} // namespace TansyBrook
