/*
 * Describes a painting backdrop: its id, template key and default availability.
 */
#include "defs/painting/core_background_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CoreBackgroundDef) {
    FIELD(Id);
    FIELD(PrefabPath);
    FIELD(AvailableByDefault);
}

} // namespace TansyBrook
