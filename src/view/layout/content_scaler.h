#pragma once

#include "camera/camera_tween_options.h"
#include "core/value_ranges.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "runtime/tasks/task.h"
#include "ui/input/input_module.h"

namespace Engine {
class ScrollRect;
}

namespace TansyBrook {

/// Zooms and pans its object inside a scroll view by scaling and moving it: a pinch or the wheel zooms around the
/// pointer, a drag pans, and the scale settles back into the soft range. Outside a scroll view it does nothing.
class ContentScaler final : public Component,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler,
                            public IScrollHandler,
                            public IPinchEventHandler {
public:
    // These keep within the hard range.
    void Zoom(float scale);
    void ZoomAroundWorldPivot(Vector3 pivot, float scale);
    void ZoomAroundScreenPivot(Vector2 pivot, float scale);
    void ZoomAroundViewportPivot(Vector2 pivot, float scale);

    /// `pivot` is in the space of the target's parent, and stays in place.
    static void ScaleAround(SceneObject& target, Vector3 pivot, Vector3 newScale);
    void MoveInScreen(Vector2 delta);
    float GetNormalizedScale(float scale) const { return SoftRange.Normalize(scale); }

    // Scripted moves, whose tasks may be dropped. They never fail, and end early when they are cancelled.

    /// With no duration it goes exactly there, even beyond the hard range.
    Task<> ChangeScaleAsync(float scale, float duration, bool aroundCenter, CancellationToken token = {},
                            CoreCameraTweenOptions options = {});
    /// Around the centre, and within the soft range.
    void ChangeZoom(float zoom, float duration, CoreCameraTweenOptions options = {});
    Task<> FocusAsync(Vector3 localPosition, float scale, float duration, CancellationToken token = {},
                      CoreCameraTweenOptions options = {});
    /// Brings a point to the viewport's centre, as far as that pulls no edge of the object into view.
    Task<> FocusOnAsync(Vector3 worldPosition, float scale, float duration, CancellationToken token = {},
                        CoreCameraTweenOptions options = {});
    /// Within the soft range.
    Task<> FocusOutAsync(Vector2 localPosition, float scale, float duration, CancellationToken token = {},
                         CoreCameraTweenOptions options = {});

    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;
    void OnScroll(const Ref<PointerEventData>& event) override;
    void OnPinch(const Ref<PinchEventData>& event) override;

    FloatRange HardRange{1, 7};
    FloatRange SoftRange{2, 6};
    /// By default the scroll view's.
    Weak<SceneObject> Viewport;
    /// From a drag's length in pixels to what it is multiplied by.
    AnimationCurve DragFactorCurve = AnimationCurve::Constant(1);
    /// The last scale that a zoom applied.
    float Scale = 0;

private:
    void OnStart() override;
    void Update() override;
    float CurrentScale() const;
    void Pan(Vector2 delta) { MoveInScreen(delta * DragFactorCurve.Evaluate(glm::length(delta))); }

    Weak<ScrollRect> _view;
    Vector2 _lastPivot{0};
    Vector2 _viewportSize{0};
    Vector2 _contentStartSize{0};
    bool _isDragStarted = false;
};

} // namespace TansyBrook
