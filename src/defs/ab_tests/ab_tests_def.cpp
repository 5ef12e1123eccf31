/*
 * Registers the members of groups, tests and the test list by name, so that generic code can reach
 * them.
 */
#include "defs/ab_tests/ab_tests_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AbGroupDef) {
    FIELD(Name);
    FIELD(Weight);
    FIELD(Overrides);
    FIELD(LocalizationOverrides);
}

DESCRIBE(AbTestDef) {
    FIELD(Id);
    FIELD(Restriction);
    FIELD(Chance);
    FIELD(Groups);
}

DESCRIBE(AbTestsDef) {
    FIELD(AbTests);
}

} // namespace TansyBrook
