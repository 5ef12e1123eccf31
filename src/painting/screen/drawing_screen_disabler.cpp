/*
 * Switches a configured list of scene objects on or off together, leaving all others alone.
 */
#include "painting/screen/drawing_screen_disabler.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DrawingScreenDisabler, Component) {
    FIELD(Elements);
}

void DrawingScreenDisabler::Disable(bool value) const {
    for (const Weak<SceneObject>& element : Elements)
        element->SetActive(value);
}

} // namespace TansyBrook
