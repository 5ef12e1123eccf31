/*
 * Describes the restrictions that combine or invert others, which may nest to any depth, and holds
 * the "or" test.
 */
#include "defs/restrictions/logic_restrictions.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AndRestrictionDef, RestrictionDef) {
    FIELD(Restrictions);
}

DESCRIBE(OrRestrictionDef, RestrictionDef) {
    FIELD(Restrictions);
}

DESCRIBE(NotRestrictionDef, RestrictionDef) {
    FIELD(Restriction);
}

DESCRIBE(BoolRestrictionDef, RestrictionDef) {
    FIELD(Value);
}

bool OrRestrictionDef::IsPasses() const {
    // An empty list fails here, whereas it passes in AndRestrictionDef.
    return std::ranges::any_of(Restrictions, [](const auto& restriction) { return restriction->IsPasses(); });
}

} // namespace TansyBrook
