/*
 * Describes the common settings to the runtime, except Password, which does not come from the
 * definitions.
 */
#include "defs/records/common_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CommonDef) {
    FIELD(CompatibleVersion);
    FIELD(SoftUpdateVersion);
    FIELD(AdventureAutosavePeriodSeconds);
    FIELD(CoreAutosavePeriodSeconds);
}

} // namespace TansyBrook
