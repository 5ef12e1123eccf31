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

/// Reports a press that has lasted `Duration` seconds of game time, wherever the finger has gone since.
class LongTapDetector : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>&) override { Cancel(); }
    /// Forgets the press under way.
    void Cancel() { _press = nullptr; }

    Event<const Ref<PointerEventData>&> OnLongTap;
    float Duration = 1;

private:
    void OnDisable() override { Cancel(); }
    void Update() override;

    Ref<PointerEventData> _press;
    double _dueAt = 0;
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
