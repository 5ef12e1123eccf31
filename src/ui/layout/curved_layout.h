#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/ui/layout/layout_group.h"

namespace TansyBrook {

enum class CurvedAlignMode {
    ByOrder,
    /// The children fill the row from its two ends in turn.
    LastInCenter,
};

/// A row that is bent along a curve, its children leaning away from a point, like a hand of cards.
class CurvedLayout final : public HorizontalLayoutGroup {
public:
    void Arrange(LayoutAxis axis) override;

    /// The height of a child by its distance from the origin.
    AnimationCurve Curve;
    /// Scales both axes of the curve. Without a positive x the row stays straight.
    Vector2 CurveMultiplier{1};
    Vector2 Offset{0};
    Vector3 RotationCenterOffset{0};
    CurvedAlignMode AlignMode = CurvedAlignMode::ByOrder;

private:
    void Bend(SceneObject& child) const;
};

} // namespace TansyBrook
