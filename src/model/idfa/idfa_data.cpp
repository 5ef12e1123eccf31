/*
 * Describes the saved prompt record field by field; the live object lists none.
 */
#include "model/idfa/idfa_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(IdfaSave) {
    FIELD(IdfaCoreExitsLeft);
    FIELD(WasWindowShown);
}

DESCRIBE(IdfaData) {}

} // namespace TansyBrook
