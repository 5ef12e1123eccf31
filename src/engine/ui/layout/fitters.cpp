/*
 * Both controllers change the size of their own object: one takes it from Layout::Measure, the
 * other derives it from a ratio. Arrange runs for the width first and then for the height. The
 * aspect modes ignore the axis and do the same work in both calls, so the second call uses
 * whatever sizes have been settled since the first.
 */
#include "engine/ui/layout/fitters.h"

#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE_ENUM(FitMode, Unconstrained, Min, Preferred);
DESCRIBE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

DESCRIBE(ContentSizeFitter, Component) {
    ACCESSOR(Width);
    ACCESSOR(Height);
}

DESCRIBE(AspectRatioFitter, Component) {
    ACCESSOR(Mode);
    ACCESSOR(AspectRatio);
}

float ContentSizeFitter::FittedSize(LayoutAxis axis) const {
    if (_modes[axis] == FitMode::Unconstrained)
        return Node()->Size()[axis];
    const LayoutSizes sizes = Layout::Measure(*Node(), axis);
    // Measure answers -1 where no component has an opinion, which becomes 0 here.
    return std::max(_modes[axis] == FitMode::Min ? sizes.Min : sizes.Preferred, 0.0f);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // The ratio often comes from a picture's size, which may be 0 by 0.
    Change(_aspectRatio, std::isnan(ratio) ? 1 : std::clamp(ratio, 0.001f, 1000.0f));
}

void AspectRatioFitter::Arrange(LayoutAxis) {
    SceneObject& node = *Node();
    if (_mode == AspectMode::WidthControlsHeight) {
        Layout::SetSize(node, Vertical, node.Size().x / _aspectRatio);
    } else if (_mode == AspectMode::HeightControlsWidth) {
        Layout::SetSize(node, Horizontal, node.Size().y * _aspectRatio);
    } else if (_mode != AspectMode::None && node.Parent()) {
        const Vector2 room = node.Parent()->Size();
        // In a room of 400 by 200 with a ratio of 1, FitInParent gives 200 by 200 and
        // EnvelopeParent 400 by 400.
        const float width = _mode == AspectMode::FitInParent ? std::min(room.x, room.y * _aspectRatio)
                                                             : std::max(room.x, room.y * _aspectRatio);
        // Stretched anchors make every change of the parent's size reach this node.
        node.SetAnchors({0, 0}, {1, 1});
        node.SetAnchoredPosition({0, 0});
        node.SetSize({width, width / _aspectRatio});
    }
}

} // namespace Engine
