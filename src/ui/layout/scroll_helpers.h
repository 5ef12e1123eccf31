#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/ui/controls/scroll_rect.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

/// Scales an item of a scroll view, and fades its CanvasGroup, by its distance from the viewport's pivot.
class ScrollItemBubbleEffect final : public Component {
public:
    void Validate() const override;

    float MinDistance = 0;
    float MaxDistance = 0;
    float NearScale = 1.5f;
    float FarScale = 1;
    float NearAlpha = 1;
    float FarAlpha = 1;
    /// Scales the rectangle too, so that a layout group makes room.
    bool ScaleSize = false;
    /// From near (0) to far (1), over the span between the two distances.
    AnimationCurve DistanceCurve = Ease::Linear;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { Redraw(); }
    void OnParentChanged() override { Redraw(); }
    void Redraw();

    Weak<ScrollRect> _scroll;
    Vector2 _initialSize{0};
};

/// Scrolls so that a target lies on the scroll view's pivot: when enabled, and on request.
class ScrollAligner final : public Component {
public:
    /// Waits for the end of the frame, by when new items have been laid out.
    Task<> Align();
    void SetAlignTarget(const Ref<SceneObject>& target);

    Weak<ScrollRect> Scroll;
    Weak<SceneObject> AlignTarget;

private:
    void OnEnable() override { Align(); }
};

} // namespace TansyBrook
