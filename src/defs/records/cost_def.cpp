/*
 * Describes a cost to the runtime and adds up lists of costs by resource type, skipping null
 * entries.
 */
#include "defs/records/cost_def.h"

#include <stdexcept>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CostDef) {
    FIELD(Type);
    FIELD(Amount);
}

OrderedMap<ResourceType, int> CostDefUtils::Group(const std::vector<Ref<CostDef>>& costs) {
    OrderedMap<ResourceType, int> sums;
    for (const Ref<CostDef>& cost : costs) {
        if (!cost)
            continue;
        // Costs of 30 and 20 in one type end as a single entry of 50.
        int& sum = sums[cost->Type];
        // Signed overflow is undefined in C++, so the builtin detects it and the sum throws
        // instead.
        if (__builtin_add_overflow(sum, cost->Amount.Get(), &sum))
            throw std::overflow_error("The total cost in " + EnumName(cost->Type) + " is too large");
    }
    return sums;
}

} // namespace TansyBrook
