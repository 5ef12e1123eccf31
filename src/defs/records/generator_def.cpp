/*
 * Describes the three numbers that set how a resource refills.
 */
#include "defs/records/generator_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(GeneratorDef) {
    FIELD(Period);
    FIELD(Amount);
    FIELD(MaxPauseDuration);
}

} // namespace TansyBrook
