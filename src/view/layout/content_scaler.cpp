/*
 * Scales and moves a node inside a scroll view in answer to gestures, the wheel and scripted
 * tweens. The zoom methods convert their pivot step by step, from viewport to screen to world, and
 * end in ZoomAroundWorldPivot, which clamps the scale and resizes the scroll content. Gestures may
 * leave the soft range; Update then eases the scale back around the last gesture's pivot. The
 * scripted moves run tweens that call the same zoom methods frame by frame.
 */
#include "view/layout/content_scaler.h"

#include "core/logging/log.h"
#include "engine/animation/tweens.h"
#include "engine/host/screen.h"
#include "engine/render/material.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr float SettleRate = 10;
// The easing covers only a share of the remaining gap in each frame, so the last bit is closed by
// a jump.
constexpr float SettledWithin = 0.001f;
constexpr float ZoomPerNotch = 0.1f;

/// Tells the shaders how far out its node is zoomed: Factor at the low end of the range of scales, 0 at the high one.
struct CameraDistanceProvider final : Component {
    // With a range of 2 to 6, a scale of 3 lies a quarter of the way up and gives 0.75.
    float GetNormalizedCameraDistance() const { return 1 - InverseLerp(Range.Min, Range.Max, Node()->LocalScale().x); }
    void Update() override { Shader::Globals().SetFloat("_CameraDistance", Factor * GetNormalizedCameraDistance()); }

    FloatRange Range;
    float Factor = 1.1f;
};
DESCRIBE(CameraDistanceProvider, Component) {
    FIELD(Range);
    FIELD(Factor);
}

} // namespace

DESCRIBE(ContentScaler, Component) {
    FIELD(HardRange);
    FIELD(SoftRange);
    FIELD(Viewport);
    FIELD(DragFactorCurve);
}

void ContentScaler::OnStart() {
    _view = Node()->GetComponentInParent<ScrollRect>();
    if (!_view)
        return;
    _viewportSize = _view->Viewport->Size();
    // Later content sizes are computed from this first one, so repeated zooms do not add up.
    _contentStartSize = _view->Content->SizeDelta();
    if (!Viewport)
        Viewport = _view->Viewport;
}

float ContentScaler::CurrentScale() const {
    return Node()->LocalScale().x;
}

void ContentScaler::Update() {
    // Two fingers down means a pinch may be under way: settling would pull against it, and the
    // inertia that OnPinch turned off must stay off until the fingers lift.
    if (!_view || InputModule::GetTouchCount() > 1)
        return;
    const float scale = CurrentScale(), rest = SoftRange.Clamp(scale);
    if (scale != rest) {
        const bool isThere = std::abs(scale - rest) <= SettledWithin;
        // At 60 frames a second the step is 10 / 60, about a sixth of the remaining gap.
        ZoomAroundScreenPivot(_lastPivot, isThere ? rest : Lerp(scale, rest, Time::Delta() * SettleRate));
    }
    _view->Inertia = true;
}

void ContentScaler::Zoom(float scale) {
    ZoomAroundWorldPivot(Node()->Position(), scale);
}

void ContentScaler::ZoomAroundWorldPivot(Vector3 pivot, float scale) {
    if (!_view)
        return;
    Scale = HardRange.Clamp(scale);
    ScaleAround(*Node(), Node()->Parent()->InverseTransformPoint(pivot), Vector3(Scale));
    // The added margin shrinks as the scale grows: a viewport 1000 wide adds 500 at scale 2 and
    // 250 at scale 4. The hard range must therefore stay above zero.
    _view->Content->SetSizeDelta(_contentStartSize + _viewportSize / Scale);
}

void ContentScaler::ZoomAroundScreenPivot(Vector2 pivot, float scale) {
    if (const std::optional<Vector2> local = ScreenToLocalPoint(*Node(), pivot))
        ZoomAroundWorldPivot(Node()->TransformPoint({*local, 0}), scale);
}

void ContentScaler::ZoomAroundViewportPivot(Vector2 pivot, float scale) {
    // The pivot is a share of the whole screen: (0.5, 0.5) on 1920 by 1080 is the pixel (960,
    // 540).
    ZoomAroundScreenPivot(pivot * Vector2(Screen::Size()), scale);
}

void ContentScaler::ScaleAround(SceneObject& target, Vector3 pivot, Vector3 newScale) {
    const float oldScale = target.LocalScale().x;
    target.SetLocalScale(newScale);
    // The distance from the pivot grows by the ratio of the scales, which is above 1 when zooming
    // in, hence the unclamped form. With the pivot at 100, the target at 40 and a scale going from
    // 2 to 3, the target moves to 100 - 60 * 1.5 = 10. A scale of 0 has no ratio, so the position
    // stays.
    if (oldScale != 0)
        target.SetLocalPosition(LerpUnclamped(pivot, target.LocalPosition(), newScale.x / oldScale));
}

void ContentScaler::MoveInScreen(Vector2 delta) {
    // Going through screen space makes the node follow the finger by the same number of pixels
    // whatever its scale.
    const std::optional<Vector2> local = ScreenToLocalPoint(*Node(), LocalToScreenPoint(*Node(), {}) + delta);
    if (_view && local)
        Node()->SetPosition(Node()->TransformPoint({*local, 0}));
}

void ContentScaler::OnBeginDrag(const Ref<PointerEventData>& event) {
    // The flag lets one begin through to the scroll view until OnEndDrag clears it.
    if (_view && !std::exchange(_isDragStarted, true))
        _view->OnBeginDrag(event);
}

void ContentScaler::OnDrag(const Ref<PointerEventData>& event) {
    // With more fingers down, OnPinch does the panning, and doing it here as well would move the
    // node twice.
    if (InputModule::GetTouchCount() <= 1)
        Pan(event->Delta);
}

void ContentScaler::OnEndDrag(const Ref<PointerEventData>& event) {
    if (_view)
        _view->OnEndDrag(event);
    _isDragStarted = false;
}

void ContentScaler::OnScroll(const Ref<PointerEventData>& event) {
    // Settling around the same point keeps the content from creeping at the ends of the range.
    _lastPivot = event->Position;
    // The step is relative to the current scale: one notch up takes 3 to 3.3.
    ZoomAroundScreenPivot(_lastPivot, CurrentScale() * (1 + event->ScrollDelta.y * ZoomPerNotch));
}

void ContentScaler::OnPinch(const Ref<PinchEventData>& event) {
    if (!_view)
        return;
    _lastPivot = event->Position;
    ZoomAroundScreenPivot(_lastPivot, CurrentScale() * event->Scale);
    _view->Inertia = false;
    Pan(event->DeltaPosition);
}

Task<> ContentScaler::ChangeScaleAsync(float scale, float duration, bool aroundCenter, CancellationToken token,
                                       CoreCameraTweenOptions options) {
    if (duration > 0) {
        const Tweener zoom = Tweens::Value(this, CurrentScale(), scale, duration, [this, aroundCenter](float value) {
                                 aroundCenter ? ZoomAroundViewportPivot({0.5f, 0.5f}, value) : Zoom(value);
                             }).SetEase(options.ScaleEase);
        token.Register({this, [zoom] { zoom.Kill(); }});
        // Cancelling kills the tween, which ends this wait too, so OnComplete is called after a
        // cancelled zoom as well as a finished one.
        while (zoom.IsActive())
            co_await NextFrame();
    } else {
        Node()->SetLocalScale(Vector3(scale));
    }
    Log::Guard(options.OnComplete);
}

void ContentScaler::ChangeZoom(float zoom, float duration, CoreCameraTweenOptions options) {
    ChangeScaleAsync(SoftRange.Clamp(zoom), duration, true, {}, std::move(options));
}

Task<> ContentScaler::FocusAsync(Vector3 localPosition, float scale, float duration, CancellationToken token,
                                 CoreCameraTweenOptions options) {
    // Already there, so no tween is started, but going through a zero duration still calls
    // OnComplete.
    if (glm::distance(Node()->LocalPosition(), localPosition) <= 1 && Node()->LocalScale() == Vector3(scale))
        return ChangeScaleAsync(scale, 0, false, token, std::move(options));
    const Tweener move = Tweens::MoveLocal(Node(), localPosition, duration).SetEase(options.MoveEase);
    token.Register({this, [move] { move.Kill(); }});
    // Zooming around the node's own position leaves that position unchanged, so the scale tween
    // does not disturb the move running beside it.
    return ChangeScaleAsync(scale, duration, false, token, std::move(options));
}

Task<> ContentScaler::FocusOnAsync(Vector3 worldPosition, float scale, float duration, CancellationToken token,
                                   CoreCameraTweenOptions options) {
    if (!Enabled() || !_view)
        co_return;
    scale = SoftRange.Clamp(scale);
    // The point is taken in the node's own space and multiplied by the target scale, so the
    // current scale plays no part.
    const Vector2 point = Vector2(Node()->InverseTransformPoint(worldPosition)) * scale;
    const Vector2 room = (Node()->SizeDelta() * scale - Viewport->Size()) / 2.0f;
    // This is -point kept between -room and room, where room is half of what overhangs the
    // viewport. A node 1000 wide at scale 2 in a viewport of 800 has a room of 600: a local point
    // at 400 gives 800 and stops at -600, while one at -100 gives a position of 200.
    const Vector2 position = glm::mix(glm::min(-point, room), -room, glm::greaterThan(point, room));
    co_await FocusAsync({position, 0}, scale, duration, token, options);
}

Task<> ContentScaler::FocusOutAsync(Vector2 localPosition, float scale, float duration, CancellationToken token,
                                    CoreCameraTweenOptions options) {
    return FocusAsync({localPosition, 0}, SoftRange.Clamp(scale), duration, token, std::move(options));
}

} // namespace TansyBrook
