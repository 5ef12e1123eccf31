/*
 * Registers the four settings of AdContinueDef by name for the type descriptions.
 */
#include "defs/ad_continue/ad_continue_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdContinueDef) {
    FIELD(AdAmountPerIntervals);
    FIELD(AdIntervalSec);
    FIELD(Placement);
    FIELD(Restrictions);
}

} // namespace TansyBrook
