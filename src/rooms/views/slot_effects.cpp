#include "rooms/views/slot_effects.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BuildingEffect, Component) {}
DESCRIBE(UserInteractionEffect, Component) {}
DESCRIBE(BounceUserInteractionEffect, UserInteractionEffect) {}
DESCRIBE(DestroyEffect, Component) {}

} // namespace TansyBrook
