/*
 * Describes the patch kinds, which have no fields, and their list.
 */
#include "defs/records/patches_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PatchDef) {}

DESCRIBE(ReviewerModePatchDef, PatchDef) {}

DESCRIBE(PatchesDef) {
    FIELD(Patches);
}

} // namespace TansyBrook
