/*
 * Describes resources and looks up their definitions by type.
 */
#include "defs/records/resource_def.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

// No base is named, so the inherited Icon and Background are listed here; Icon needs another key
// because "Icon" goes to ResourceIcon.
DESCRIBE(ResourceDef) {
    FIELD(Type);
    FIELD_AS("Icon", ResourceIcon);
    FIELD_AS("ShopIcon", Icon);
    FIELD(Background);
    FIELD(Name);
    FIELD(Description);
    FIELD(StartAmount);
    FIELD(Restriction);
    FIELD(Capacity);
    FIELD(Packs);
}

DESCRIBE(ResourcesDef) {
    FIELD(Resources);
}

// A linear search; the first of several definitions with one type wins.
Ref<ResourceDef> ResourcesDef::Find(ResourceType type) const {
    const auto found = std::ranges::find(Resources, type, &ResourceDef::Type);
    return found == Resources.end() ? nullptr : *found;
}

} // namespace TansyBrook
