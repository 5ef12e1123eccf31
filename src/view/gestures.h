#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/events/handlers.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// Reports a one-finger tap that follows another closely in time and place; a third quick tap counts again.
class DoubleTapDetector : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;

    Event<const Ref<PointerEventData>&> OnDoubleTap;
    /// Seconds of real time.
    float TimeBetweenClicks = 0.15f;
    /// Screen pixels.
    float MaxDistance = 150;

private:
    std::optional<double> _waitsUntil;
    Vector2 _lastTapPosition;
};

/// Follows a one-finger press: after `SettleTime` seconds of game time it has started, it reports its progress each
/// frame, and once it has lasted `Duration` seconds from then it has finished, wherever the finger has gone since. A
/// second finger, or letting go, interrupts it; letting go after the finish interrupts it too.
class LongTapDetector : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>&) override { Interrupt(); }
    /// Ends the press under way, telling of it when it had started.
    void Interrupt();
    /// Forgets the press under way.
    void Cancel() { Interrupt(); }

    /// With the press, once it has finished.
    Event<const Ref<PointerEventData>&> OnLongTap;
    Event<const Ref<LongTapDetector>&, const Ref<PointerEventData>&> OnStarted;
    /// From 0 up to, but never reaching, 1.
    Event<const Ref<LongTapDetector>&, float> OnHolding;
    Event<const Ref<LongTapDetector>&> OnInterrupted;
    Event<const Ref<LongTapDetector>&> OnFinished;
    float Duration = 1;
    /// Before this, a press that becomes a pinch tells of nothing.
    float SettleTime = 0;

private:
    void OnDisable() override { Interrupt(); }
    void Update() override;

    Ref<PointerEventData> _press;
    double _pressedAt = 0;
    bool _isStarted = false;
    bool _isHolding = false;
};

/// Turns its object as it is dragged.
class DragRotator : public Component, public IDragHandler {
public:
    void OnDrag(const Ref<PointerEventData>& event) override;
    void ResetRotation() { Node()->SetLocalEulerAngles({}); }

    /// Degrees about each axis for a pixel of drag.
    Vector3 RotationVelocity;
};

/// Shows or hides `Target` when its own graphic is clicked.
class TapInsideActivityComponent : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const Ref<PointerEventData>&) override;

    Weak<SceneObject> Target;
    bool State = true;
};

/// Shows or hides `Target` when a press is released outside `Rect`.
class TapOutsideActivityComponent : public Component {
public:
    Weak<SceneObject> Rect;
    Weak<SceneObject> Target;
    bool State = false;

private:
    void Update() override;
};

} // namespace TansyBrook
