/*
 * Turns pointer events into double taps, long taps, rotation and the showing or hiding of objects.
 * Most of this happens inside the event handlers, but a long tap is armed by the press and raised
 * from Update, and a release outside a rectangle is found by polling the input.
 */
#include "view/gestures.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DoubleTapDetector, Component) {
    FIELD(TimeBetweenClicks);
    FIELD(MaxDistance);
}

DESCRIBE(LongTapDetector, Component) {
    FIELD(Duration);
}

DESCRIBE(DragRotator, Component) {
    FIELD(RotationVelocity);
    COMMAND(ResetRotation);
}

DESCRIBE(TapInsideActivityComponent, Component) {
    FIELD(Target);
    FIELD(State);
}

DESCRIBE(TapOutsideActivityComponent, Component) {
    FIELD(Rect);
    FIELD(Target);
    FIELD(State);
}

void DoubleTapDetector::OnPointerDown(const Ref<PointerEventData>& event) {
    if (Input::TouchCount() > 1)
        return;
    const bool isSecond = _waitsUntil && Time::UnscaledNow() <= *_waitsUntil &&
                          glm::distance(event->Position, _lastTapPosition) <= MaxDistance;
    // The window and the place are renewed by every one-finger press, whether or not it completes
    // a pair, so each press is measured against the one just before it.
    _waitsUntil = Time::UnscaledNow() + TimeBetweenClicks;
    _lastTapPosition = event->Position;
    if (isSecond)
        OnDoubleTap.Raise(event);
}

void LongTapDetector::OnPointerDown(const Ref<PointerEventData>& event) {
    _press = event;
    _dueAt = Time::Now() + Duration;
}

void LongTapDetector::Update() {
    // The press is cleared before the event is raised, so one press reports once, however long it
    // is held.
    if (_press && Time::Now() >= _dueAt)
        OnLongTap.Raise(std::exchange(_press, nullptr));
}

void DragRotator::OnDrag(const Ref<PointerEventData>& event) {
    const Vector2 delta = event->Delta;
    // Only the larger component counts, with its sign: a delta of (3, -8) turns by -8 pixels'
    // worth. On a tie the vertical one is used.
    const float pixels = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
    Node()->SetLocalEulerAngles(Node()->LocalEulerAngles() + RotationVelocity * pixels);
}

void TapInsideActivityComponent::OnPointerClick(const Ref<PointerEventData>&) {
    if (IsRunning())
        Target->SetActive(State);
}

void TapOutsideActivityComponent::Update() {
    if (!Input::IsPointerReleased())
        return;
    const std::optional<Vector2> point = ScreenToLocalPoint(*Rect, Input::PointerPosition());
    // A pointer that has no local point on the rectangle counts as outside.
    if (!point || !Rect->LocalRect().Contains(*point))
        Target->SetActive(State);
}

} // namespace TansyBrook
