/*
 * Turns the pointer's screen position into a point on a canvas plane and moves the object there,
 * on enabling or in each update with a touch.
 */
#include "view/pointer_followers.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PointerFollower, Component) {
    ABSTRACT();
    FIELD(Canvas);
}

DESCRIBE(SetToMousePositionOnEnable, PointerFollower) {}
DESCRIBE(SetToMousePositionOnUpdate, PointerFollower) {}

void PointerFollower::MoveToPointer() {
    const SceneObject& plane = *(Canvas ? Ref(Canvas) : Engine::Canvas::RootOf(*Node()))->Node();
    // Without a point on the plane the object stays where it was. The point is local to the
    // canvas, so it is turned into a world position first.
    if (const std::optional<Vector2> point = ScreenToLocalPoint(plane, Input::PointerPosition()))
        Node()->SetPosition(plane.TransformPoint({*point, 0}));
}

void SetToMousePositionOnUpdate::Update() {
    if (Input::TouchCount() > 0)
        MoveToPointer();
}

} // namespace TansyBrook
