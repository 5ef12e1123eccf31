/*
 * Turns zoom and move input into changes of the rig or the lens, one small behaviour for each way
 * of doing it. In ZoomCameraBehaviour, OnZoom shifts only _targetZoom and OnTick later walks the
 * rig toward it along the view; _zoomPerformed links the two, so that a target just zoomed is not
 * pulled back in the same tick. The movers and the other zoomers act at once and keep no state
 * between calls.
 */
#include "camera/navigation/lens_behaviours.h"

#include <limits>

#include "camera/navigation/scene_bounds.h"
#include "camera/navigation/world_camera_behaviour.h"
#include "engine/physics/physics.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ZoomCameraBehaviour, CameraBehaviour) {
    FIELD(SceneBounds);
    FIELD(ZoomRange);
    FIELD(ZoomMultiplier);
    FIELD(ZoomLerpCoefficient);
    FIELD(RubberbandDistance);
    FIELD(RubberbandCurve);
    FIELD(RubberbandForce);
    PROPERTY(TargetZoom);
}

DESCRIBE(CameraRaycastMover, CameraBehaviour) {
    FIELD(RaycastDistance);
    FIELD(LayerMask);
    FIELD(ProjectOnCameraPlane);
}

DESCRIBE(CameraOrthoMover, CameraBehaviour) {}
DESCRIBE(CameraFovZoomer, CameraBehaviour) {}
DESCRIBE(CameraOrthoZoomer, CameraBehaviour) {}
DESCRIBE(CameraPositionZoomer, CameraBehaviour) {}

DESCRIBE(CameraAligner, CameraBehaviour) {
    FIELD(Threshold);
    FIELD(Speed);
}

float ZoomCameraBehaviour::GroundDistance() const {
    return LevelPlaneDistance({Rig().Position(), Forward()}, SceneBounds ? SceneBounds->Position().y : 0);
}

void ZoomCameraBehaviour::ResetZoom() {
    _targetZoom = GroundDistance();
}

void ZoomCameraBehaviour::ZoomOut() {
    // Dividing by ZoomMultiplier cancels the multiplication in OnZoom, so the step ends at
    // ZoomRange.Max: from 4 toward 10 at 0.1 the delta is 60 and the step 6. The multiplier must
    // not be 0.
    OnZoom((ZoomRange.Max - _targetZoom) / ZoomMultiplier, Vector2(0));
}

void ZoomCameraBehaviour::OnZoom(float delta, Vector2) {
    _targetZoom = RubberBandZoom(_targetZoom, ZoomMultiplier * delta, ZoomRange, RubberbandDistance, RubberbandCurve);
    _zoomPerformed = true;
}

void ZoomCameraBehaviour::OnTick() {
    if (!_zoomPerformed)
        _targetZoom = SpringBackZoom(_targetZoom, ZoomRange, RubberbandForce);
    const Vector3 position = Rig().Position();
    const float distance = GroundDistance();
    const Vector3 focus = distance > 0 ? position + Forward() * distance : Vector3(0);
    // Closes a share of the gap per tick: at distance 8 with target 4 and coefficient 0.5 the
    // camera goes to 6, then to 5.
    const float placed = distance + (_targetZoom - distance) * Clamp01(ZoomLerpCoefficient);
    Rig().SetPosition(focus - Forward() * placed);
    _zoomPerformed = false;
}

void CameraRaycastMover::OnMove(CameraMoveArgs& args) {
    const auto from = Physics::Raycast(Camera().ScreenPointToRay(args.ScreenPos), LayerMask, RaycastDistance);
    const auto to =
        Physics::Raycast(Camera().ScreenPointToRay(args.ScreenPos + args.ScreenDelta), LayerMask, RaycastDistance);
    if (!from || !to)
        return;
    Vector3 delta = to->Point - from->Point;
    if (ProjectOnCameraPlane) {
        const Vector3 normal = Forward();
        // Dividing by the squared length lets the normal have any length: delta (0, 3, 4) with
        // normal (0, 0, 2) becomes (0, 3, 0). A normal too short to divide by leaves delta whole.
        const float squared = glm::dot(normal, normal);
        if (squared >= std::numeric_limits<float>::min())
            delta -= normal * (glm::dot(delta, normal) / squared);
    }
    Rig().SetPosition(Rig().Position() + delta);
    args.WorldDelta = delta;
}

void CameraOrthoMover::OnMove(CameraMoveArgs& args) {
    // Both points are taken from the same camera pose, so its position cancels out and the step
    // alone remains.
    const Vector3 from = Camera().ScreenToWorldPoint(Vector3(0));
    const Vector3 to = Camera().ScreenToWorldPoint({args.ScreenDelta.x, args.ScreenDelta.y, 0});
    Rig().SetPosition(Rig().Position() + (to - from));
    args.WorldDelta = to - from;
}

void CameraFovZoomer::OnZoom(float delta, Vector2) {
    Camera().SetFieldOfView(Camera().FieldOfView() + delta);
}

void CameraOrthoZoomer::OnZoom(float delta, Vector2) {
    Camera().SetOrthographicSize(Camera().OrthographicSize() + delta);
}

void CameraPositionZoomer::OnZoom(float delta, Vector2 screenPos) {
    const Ray ray = Camera().ScreenPointToRay(screenPos);
    Rig().SetPosition(Rig().Position() - delta * ray.Direction);
}

void CameraAligner::OnTick() {
    // Speed 2 over a frame of 0.05 s covers a tenth of the way; the clamp makes a long frame land
    // on the origin instead of passing it.
    if (Camera().OrthographicSize() > Threshold)
        Rig().SetPosition(Lerp(Rig().Position(), Vector3(0), Clamp01(Speed * Time::Delta())));
}

} // namespace TansyBrook
