/*
 * Describes, field by field, a room decoration's definition and the visibility remembered for it.
 */
#include "defs/records/decor_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DecorDef) {
    FIELD(Id);
    FIELD(Prefab);
    FIELD(DefaultVisibility);
    FIELD(Restriction);
}

DESCRIBE(DecorData) {
    FIELD(Id);
    FIELD(IsVisible);
}

} // namespace TansyBrook
