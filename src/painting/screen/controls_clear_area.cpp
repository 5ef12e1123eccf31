/*
 * After each frame's updates, works out the rectangle that the active controls leave free and
 * hands it to the picture's placement while that exists.
 */
#include "painting/screen/controls_clear_area.h"

#include <algorithm>
#include <array>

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
        // Left, bottom, right and top.
        const std::array<float, 4> gaps{area.x, area.y, screen.x - area.Max().x, screen.y - area.Max().y};
        // The smallest gap names the edge. On a screen of 1000 by 2000, a control from (100, 20)
        // to (900, 200) has gaps of 100, 20, 100 and 1800, so it raises the bottom to 200.
        switch (std::ranges::min_element(gaps) - gaps.begin()) {
        case 0: low.x = std::max(low.x, area.Max().x); break;
        case 1: low.y = std::max(low.y, area.Max().y); break;
        case 2: high.x = std::min(high.x, area.x); break;
        default: high.y = std::min(high.y, area.y); break;
        }
    }
    // Bands from opposite edges can meet; the maximum then gives an empty rectangle instead of a
    // negative size.
    return Rect::Between(low, glm::max(low, high));
}

void ControlsClearArea::LateUpdate() {
    if (const Ref<IImagePlacement> placement = _placement)
        placement->SetClearArea(Area());
}

} // namespace TansyBrook
