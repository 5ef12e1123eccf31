#pragma once

#include <vector>

#include "defs/records/resource_type.h"
#include "defs/value_def.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

/// A price in one resource.
struct CostDef : virtual Object {
    CostDef() = default;
    CostDef(IntDef amount, ResourceType type) : Type(type), Amount(std::move(amount)) {}

    ResourceType Type{};
    IntDef Amount;
};

namespace CostDefUtils {

/// The sum for each resource, skipping empty entries. Throws std::overflow_error when a sum does not fit.
OrderedMap<ResourceType, int> Group(const std::vector<Ref<CostDef>>& costs);

} // namespace CostDefUtils
} // namespace TansyBrook
