#pragma once

#include "defs/records/reward_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// One thing that a box may hold.
struct LootBoxDropDef {
    RewardList Rewards;
    RestrictionList Restriction;
    /// When set, only an opening for exactly this reason gets this drop.
    std::string ResourceChangeReasonRequirement;
};

struct LootBoxDef : virtual Object {
    std::string Id;
    /// Minutes from a paid or free opening to the next.
    IntDef Timer;
    /// In gold; below 1 the box is a free one.
    IntDef Cost;
    std::string AdPlacement;
    /// Openings by ad between two free ones; 0 for no limit.
    IntDef AdsLimit;
    /// The first that applies is given.
    std::vector<LootBoxDropDef> DropDefs;
};

struct LootBoxesDef : virtual Object {
    std::vector<Ref<LootBoxDef>> LootBoxes;
};

} // namespace TansyBrook
