/*
 * Describes the starting values of the story's variables.
 */
#include "defs/records/variables_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(VariablesDef) {
    FIELD(DefaultValues);
}

} // namespace TansyBrook
