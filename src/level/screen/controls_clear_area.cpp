/*
 * Works out which part of the screen the active controls leave free and hands it to the image
 * placement on each late update, while that placement is alive, so a control that moves or is
 * switched off counts at the next update.
 */
#include "level/screen/controls_clear_area.h"

#include "engine/host/screen.h"
#include "engine/ui/graphics/canvas.h"
#include "painting/view/image_placement.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ControlsClearArea, Component) {
    FIELD(Controls);
}

Rect ControlsClearArea::Area() const {
    const Vector2 screen = Screen::Size();
    Vector2 low{0, 0};
    Vector2 high = screen;
    for (const Weak<SceneObject>& control : Controls) {
        if (!control || !control->ActiveInHierarchy())
            continue;
        const Rect area = ScreenRectOf(*control);
        // On a 1000 by 2000 screen, a control 600 wide and centred at y 1900 brings the top edge
        // down to its own lower edge.
        if (area.width >= screen.x / 2) {
            if (area.Center().y > screen.y / 2)
                high.y = std::min(high.y, area.y);
            else
                low.y = std::max(low.y, area.Max().y);
        } else if (area.Center().x < screen.x / 2) {
            low.x = std::max(low.x, area.Max().x);
        } else {
            high.x = std::min(high.x, area.x);
        }
    }
    // Controls that meet across the middle would leave high below low; the clamp gives an empty
    // rect there, not a negative size.
    return Rect::Between(low, glm::max(low, high));
}

void ControlsClearArea::LateUpdate() {
    if (const Ref<IImagePlacement> placement = _placement)
        placement->SetClearArea(Area());
}

} // namespace TansyBrook
