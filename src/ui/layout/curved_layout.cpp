/*
 * Bends a horizontal row of children along a curve. The base class lays out the row; after its
 * vertical pass the children may be dealt out to other slots and, given a positive x multiplier,
 * are raised and tilted.
 */
#include "ui/layout/curved_layout.h"

#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

namespace {

// Positions are copied first, since the writes would overwrite slots still to be read. Five
// children take slots 0, 4, 1, 3 and 2, so the last ends in the centre.
void FillFromBothEnds(const std::vector<Ref<SceneObject>>& children) {
    std::vector<Vector3> slots;
    slots.reserve(children.size());
    for (const Ref<SceneObject>& child : children)
        slots.push_back(child->LocalPosition());
    for (size_t index = 0; index < children.size(); ++index)
        children[index]->SetLocalPosition(slots[index % 2 == 0 ? index / 2 : slots.size() - 1 - index / 2]);
}

} // namespace

DESCRIBE_ENUM(CurvedAlignMode, ByOrder, LastInCenter);

DESCRIBE(CurvedLayout, HorizontalLayoutGroup) {
    FIELD(Curve);
    FIELD(CurveMultiplier);
    FIELD(Offset);
    FIELD(RotationCenterOffset);
    FIELD(AlignMode);
}

void CurvedLayout::Arrange(LayoutAxis axis) {
    HorizontalLayoutGroup::Arrange(axis);
    if (axis != Vertical)
        return;
    const std::vector<Ref<SceneObject>> children = Members();
    if (AlignMode == CurvedAlignMode::LastInCenter)
        FillFromBothEnds(children);
    if (CurveMultiplier.x > 0) {
        for (const Ref<SceneObject>& child : children)
            Bend(*child);
    }
}

// Both sides count alike: x = -200 with a multiplier of (400, 50) reads the curve at 0.5 and
// multiplies by 50. The tilt uses the position after the shift; a child at (100, 100) from the
// rotation centre turns by -45 degrees, one right on it by 0.
void CurvedLayout::Bend(SceneObject& child) const {
    const float height = Curve.Evaluate(std::abs(child.LocalPosition().x / CurveMultiplier.x)) * CurveMultiplier.y;
    child.SetAnchoredPosition(child.AnchoredPosition() + Offset + Vector2(0, height));
    const Vector3 up = child.LocalPosition() - RotationCenterOffset;
    child.SetLocalEulerAngles({0, 0, glm::length(up) > 1e-5f ? glm::degrees(std::atan2(-up.x, up.y)) : 0});
}

} // namespace TansyBrook
