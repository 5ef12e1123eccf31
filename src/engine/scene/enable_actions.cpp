/*
 * Runs the component's OnEnabled actions from its OnEnable hook, passing itself along.
 */
#include "engine/scene/enable_actions.h"

#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(EnableActions, Component) {
    FIELD(OnEnabled);
}

void EnableActions::OnEnable() {
    RunActions(OnEnabled, *this);
}

} // namespace Engine
