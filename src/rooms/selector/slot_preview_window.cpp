#include "rooms/selector/slot_preview_window.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

Rect AreaLeftInSight(SceneObject& window, std::initializer_list<std::string_view> overhead) {
    // The window fills the screen; measured from its own corner, a slide it is in the middle of does not count.
    const Rect whole = ScreenRectOf(window);
    float low = 0, high = whole.height;
    if (const Ref<SceneObject> sheet = window.Find("Sheet"))
        low = std::max(low, ScreenRectOf(*sheet).Max().y - whole.y);
    for (const std::string_view name : overhead)
        if (const Ref<SceneObject> control = window.Find(name); control && control->Active())
            high = std::min(high, ScreenRectOf(*control).y - whole.y);
    return {0, low, whole.width, std::max(0.0f, high - low)};
}

DESCRIBE(SlotPreviewWindow, Window) {
    COMMAND(OnClose);
}

} // namespace TansyBrook
