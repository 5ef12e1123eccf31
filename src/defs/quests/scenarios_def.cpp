/*
 * Describes the cutscenes that start by themselves and the ordered list of them.
 */
#include "defs/quests/scenarios_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ScenarioDef) {
    FIELD(Id);
    FIELD(Path);
    FIELD(Restriction);
}

DESCRIBE(ScenariosDef) {
    FIELD(Scenarios);
}

} // namespace TansyBrook
