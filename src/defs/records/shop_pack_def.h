#pragma once

#include <string>

#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// So many of a booster or a resource, sold for gold.
struct ShopPackDef : virtual Object {
    IntDef Amount;
    /// When set, the pack is offered only while this placement has an ad to show.
    std::string AdPlacementId;
    /// In gold. A resource pack that costs nothing or less is free.
    IntDef Cost;
    Ref<RestrictionDef> Restriction;
};

/// How the mini shop draws the packs of a booster or a resource; both are sprite keys.
struct MiniShopPackDesignDef : virtual Object {
    std::string Icon;
    std::string Background;
};

} // namespace TansyBrook
