/*
 * Describes the rating prompt's single field, the restrictions that gate it.
 */
#include "defs/rate_us/rate_us_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RateUsDef) {
    FIELD(Restriction);
}

} // namespace TansyBrook
