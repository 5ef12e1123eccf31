#pragma once

#include <string>
#include <vector>

#include "defs/records/resource_type.h"
#include "defs/records/shop_pack_def.h"

namespace TansyBrook {

/// How a resource starts and how it is sold. The inherited `Icon` and `Background` are those of its packs in the mini
/// shop, "ShopIcon" and "Background" in JSON.
struct ResourceDef : MiniShopPackDesignDef {
    ResourceType Type{};
    /// The resource's own sprite key, "Icon" in JSON.
    std::string ResourceIcon;
    // Text keys.
    std::string Name;
    std::string Description;

    IntDef StartAmount;
    /// When the resource counts as available.
    RestrictionList Restriction;
    /// Unlimited unless above 0.
    IntDef Capacity;
    std::vector<Ref<ShopPackDef>> Packs;
};

struct ResourcesDef : virtual Object {
    /// None when the resource has no definition.
    Ref<ResourceDef> Find(ResourceType type) const;

    std::vector<Ref<ResourceDef>> Resources;
};

} // namespace TansyBrook
