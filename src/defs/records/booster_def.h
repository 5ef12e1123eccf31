#pragma once

#include <string>
#include <vector>

#include "defs/records/booster_type.h"
#include "defs/records/shop_pack_def.h"

namespace TansyBrook {

/// How a booster is shown and sold; each kind adds its tuning. A level plays with copies (see CloneDef).
struct BoosterDef : MiniShopPackDesignDef {
    std::string Id;
    BoosterType Type{};
    // Text keys.
    std::string Name;
    std::string Description;
    std::string Hint;

    std::string IconLocked;
    /// The packs that sell it for gold.
    std::vector<Ref<ShopPackDef>> HardPack;
    RestrictionList Restriction;
};

struct BrushBoosterDef : BoosterDef {
    /// How many cells a stroke reaches in each direction.
    int Radius = 0;
    /// The cells that one use may paint.
    int SegmentCount = 0;
    /// The used share of the brush at which the screen effect is at full strength.
    float ScreenEffectProgressThreshold = 0;
};

struct SearchBoosterDef : BoosterDef {
    float CenterZoomLevel = 0;
    float FocusOffDurationMin = 0;
    float FocusOffDurationMax = 0;
    /// The seconds that the camera takes to reach the cell found.
    float FocusOnDuration = 0;
    float ScreenEffectHideDuration = 0;
};

struct BucketBoosterDef : BoosterDef {};

struct BombBoosterDef : BoosterDef {
    /// In cells.
    float Radius = 0;
    float CoolingStep = 0;
    float BombBonusStep = 0;
};

struct CatBoosterDef : BoosterDef {
    /// The cells painted in one run.
    IntDef PaintSegments;
    float Speed = 0;
    float MoveDelay = 0;
};

struct DogBoosterDef : BoosterDef {
    /// The cells painted in one run.
    IntDef PaintSegments;
    float Speed = 0;
};

} // namespace TansyBrook
