/*
 * Describes the painting mechanics, their configurations and their retries, and holds the fallback
 * for resolving a mechanic's controller.
 */
#include "defs/painting/core_mechanic_def.h"

#include "defs/records/reward_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CoreMechanicConfigDef) {
    ABSTRACT();
    FIELD(Id);
    FIELD(Restriction);
}

DESCRIBE(CoreMechanicDef) {
    ABSTRACT();
    FIELD(Id);
    FIELD(Configs);
    FIELD(Restriction);
}

DESCRIBE(CoreMechanicRetryDef) {
    FIELD(GoldCost);
    FIELD(Rewards);
}

DESCRIBE(CoreMechanicsDef) {
    FIELD(Mechanics);
    FIELD(Retries);
}

// Throws instead of returning none, with the class name in the message to show which definition
// was asked.
Ref<ICoreMechanic> CoreMechanicDef::ResolveController(Container&) const {
    throw std::logic_error("Unknown CoreMechanicDef [" + ClassName() + "]");
}

} // namespace TansyBrook
