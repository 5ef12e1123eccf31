#pragma once

#include <vector>

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace Engine {

class Camera;
class SceneObject;

/// Something found under a point of the screen.
struct RaycastResult {
    explicit operator bool() const { return static_cast<bool>(Node); }

    Weak<SceneObject> Node;
    /// The camera it is seen through; none on an overlay canvas.
    Weak<Camera> EventCamera;
    Vector2 ScreenPosition;
    Vector3 WorldPosition;
    Vector3 WorldNormal;

    // Hits are ordered by these: the higher camera depth, the higher sorting order, then the nearer one.
    float CameraDepth = 0;
    int SortingOrder = 0;
    float Distance = 0;
};

/// The base of what the event system hands to its handlers.
class BaseEventData : public virtual Object {
public:
    /// A mark that handlers may leave for each other. It stops nothing, and is cleared in each frame.
    bool Used = false;
};

/// One finger from its press to its release, or one turn of the wheel. Positions are in screen pixels.
class PointerEventData : public BaseEventData {
public:
    /// The id of the wheel and of events that no finger made.
    static constexpr int NoFinger = -1;

    explicit PointerEventData(Vector2 position = {}) : Position(position), PressPosition(position) {}

    int PointerId = NoFinger;
    Vector2 Position;
    /// The movement in this frame.
    Vector2 Delta;
    Vector2 PressPosition;
    Vector2 ScrollDelta;
    RaycastResult CurrentRaycast;
    RaycastResult PressRaycast;

    /// The object that took the press, and the one that takes the drag. A handler may pass either on to another.
    Weak<SceneObject> PointerPress;
    Weak<SceneObject> PointerDrag;
    /// The object under the finger and its ancestors, innermost first.
    std::vector<Weak<SceneObject>> Hovered;

    int ClickCount = 0;
    /// The unscaled time of the press.
    double ClickTime = 0;
    bool EligibleForClick = false;
    bool Dragging = false;
    bool UseDragThreshold = true;
};

} // namespace Engine
