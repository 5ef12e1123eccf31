/*
 * Describes a run of happy hours by id, restrictions and duration.
 */
#include "defs/happy_hours/happy_hours_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HappyHoursDef) {
    FIELD(Id);
    FIELD(Restrictions);
    FIELD(Duration);
}

} // namespace TansyBrook
