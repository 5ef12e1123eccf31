/*
 * Registers the tracking prompt's conditions and its wait entries as described types, field by
 * field.
 */
#include "defs/idfa/idfa_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(IdfaCoreExitsDef) {
    FIELD(Amount);
    FIELD(Restrictions);
}

DESCRIBE(IdfaDef) {
    FIELD(ShowOnStartRestrictions);
    FIELD(ShowOnPlayRestrictions);
    FIELD(IdfaCoreExits);
}

} // namespace TansyBrook
