/*
 * Holds a navigated camera within its limits. Most behaviours here let it overstep and then, on
 * each tick, close a share of the gap: speed times frame time, capped at 1 so that a long frame
 * lands on the limit and not beyond it. The vertical angle constraint instead sets its limit at
 * once. Some also cancel inertia through the compound camera on their node, so that a glide does
 * not push against the pull.
 */
#include "camera/navigation/bounds_behaviours.h"

#include <cmath>

#include "camera/navigation/scene_bounds.h"
#include "engine/physics/physics.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(MoveInsideSceneBoundsCameraBehaviour, CameraBehaviour) {
    FIELD(SceneBounds);
    FIELD(RubberInterpolationMultiplier);
    FIELD(RubberZoneSize);
    FIELD(RubberZoneCurve);
    FIELD(RaycastDistance);
    FIELD(LayerMask);
    FIELD(ShouldCancelInertion);
}

DESCRIBE(CameraRectBounds, CameraBehaviour) {
    FIELD(HorizontalRange);
    FIELD(VerticalRange);
    FIELD(DepthRange);
    FIELD(PlaneDistance);
    FIELD(Speed);
    FIELD(ShouldCancelInertion);
}

DESCRIBE(CameraBounds, CameraBehaviour) {
    FIELD(Collider);
    FIELD(Speed);
}

DESCRIBE(CameraLineBounds, CameraBehaviour) {
    FIELD(Range);
    FIELD(Speed);
}

DESCRIBE(CameraFovBounds, CameraBehaviour) {
    FIELD(Range);
    FIELD(Speed);
}

DESCRIBE(CameraOrthoZoomBounds, CameraBehaviour) {
    FIELD(Range);
    FIELD(Speed);
}

DESCRIBE(CameraVerticalAngleConstraint, CameraBehaviour) {
    FIELD(Range);
}

namespace {

float SquaredDistance(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b);
}

float HalfFieldOfViewTangent(const ICamera& camera) {
    return std::tan(glm::radians(camera.FieldOfView() * 0.5f));
}

} // namespace

void MoveInsideSceneBoundsCameraBehaviour::OnInitialize() {
    _compoundCamera = Node()->GetComponent<CompoundCamera>();
}

// Follows the view from `position` to the level plane at the bounds' height, or at y = 0 without
// bounds. Hits is false if the plane is not ahead. Without bounds Clamped stays equal to Raw and
// nothing counts as outside.
MoveInsideSceneBoundsCameraBehaviour::PointedAt
MoveInsideSceneBoundsCameraBehaviour::PointedAtSceneBounds(Vector3 position) const {
    const Ray view{position, Forward()};
    const float distance = LevelPlaneDistance(view, SceneBounds ? SceneBounds->Position().y : 0);
    if (distance <= 0)
        return {false, position, position, 0, false};
    PointedAt result{true, view.PointAt(distance), view.PointAt(distance), distance, false};
    if (SceneBounds)
        result.IsOutside = !SceneBounds->TryGetNearestPointInside(result.Raw, result.Clamped);
    return result;
}

void MoveInsideSceneBoundsCameraBehaviour::OnMove(CameraMoveArgs& args) {
    const auto from = Physics::Raycast(Camera().ScreenPointToRay(args.ScreenPos), LayerMask, RaycastDistance);
    const auto to =
        Physics::Raycast(Camera().ScreenPointToRay(args.ScreenPos + args.ScreenDelta), LayerMask, RaycastDistance);
    // With either end off the ground there is no step: WorldDelta stays as it came, and the next
    // tick may pull the camera back.
    if (!from || !to)
        return;
    Vector3 delta = to->Point - from->Point;
    const PointedAt after = PointedAtSceneBounds(Rig().Position() + delta);
    if (after.Hits && after.IsOutside) {
        // Each axis is damped by its own overshoot at the place the step would lead to. With a
        // zone of 1, a point 0.25 outside reads the curve at 0.75; from 1 outside on it reads 0,
        // where the default curve stops that axis.
        delta.x *= RubberZoneCurve.Evaluate(Clamp01(1 - std::abs(after.Raw.x - after.Clamped.x) / RubberZoneSize));
        delta.z *= RubberZoneCurve.Evaluate(Clamp01(1 - std::abs(after.Raw.z - after.Clamped.z) / RubberZoneSize));
    }
    Rig().SetPosition(Rig().Position() + delta);
    // Later behaviours get the damped step, so a glide starts from what the camera really did.
    args.WorldDelta = delta;
    _movePerformed = true;
}

void MoveInsideSceneBoundsCameraBehaviour::OnTick() {
    // The first tick after a move does not pull, or it would work against the finger. Clearing the
    // flag lets the next one pull.
    if (std::exchange(_movePerformed, false))
        return;
    const PointedAt pointed = PointedAtSceneBounds(Rig().Position());
    if (!pointed.Hits)
        return;
    // Stepping back from the clamped point by the same distance along the view shifts the camera
    // without turning it.
    const Vector3 target = pointed.Clamped - Forward() * pointed.Distance;
    Rig().SetPosition(Lerp(Rig().Position(), target, Clamp01(RubberInterpolationMultiplier * Time::Delta())));
    if (pointed.IsOutside && ShouldCancelInertion && _compoundCamera)
        _compoundCamera->CancelInertion();
}

void CameraRectBounds::OnInitialize() {
    _compoundCamera = Node()->GetComponent<CompoundCamera>();
}

// Narrows the side ranges by half of what is visible at the plane, for a camera looking along its
// parent's z. With a field of view of 90, the plane at 10 and z at 0, the half height is 10, so a
// vertical range of -25..25 leaves -15..15.
Vector3 CameraRectBounds::ClampLocalPosition(Vector3 local) const {
    const float halfHeight = (PlaneDistance - local.z) * HalfFieldOfViewTangent(Camera());
    return {HorizontalRange.Expanded(-halfHeight * Camera().Aspect()).Clamp(local.x),
            VerticalRange.Expanded(-halfHeight).Clamp(local.y), DepthRange.Clamp(local.z)};
}

void CameraRectBounds::OnTick() {
    const Vector3 local = Rig().LocalPosition();
    const Vector3 clamped = ClampLocalPosition(local);
    // The smallest normal float as the limit lets practically every difference count, so the pull
    // goes on until the gap is as good as gone.
    if (SquaredDistance(clamped, local) < std::numeric_limits<float>::min())
        return;
    if (ShouldCancelInertion && _compoundCamera)
        _compoundCamera->CancelInertion();
    Rig().SetLocalPosition(Lerp(local, clamped, Clamp01(Speed * Time::Delta())));
}

void CameraBounds::OnTick() {
    const Vector3 position = Rig().Position();
    const Vector3 target = Collider->ClosestPoint(position);
    const glm::dvec3 off = glm::dvec3(target) - glm::dvec3(position);
    // On the squared length: a camera within 0.1 of its target is left alone.
    if (glm::dot(off, off) < 0.01)
        return;
    Rig().SetPosition(Lerp(position, target, Clamp01(Speed * Time::Delta())));
}

// OnTick needs a compound camera on this node.
void CameraLineBounds::OnInitialize() {
    _compoundCamera = Node()->GetComponent<CompoundCamera>();
}

float CameraLineBounds::Clamp(float x) const {
    const Vector3 position = Rig().Position();
    // Measured to the world's X axis, where the visible width must fit: y = 3 and z = -4 give 5,
    // and at an aspect of 2 and a field of view of 90 each end of the range moves in by 10.
    const float distance = std::sqrt(position.y * position.y + position.z * position.z);
    return Range.Expanded(-distance * Camera().Aspect() * HalfFieldOfViewTangent(Camera())).Clamp(x);
}

void CameraLineBounds::OnTick() {
    const Vector3 position = Rig().Position();
    const Vector3 target{Clamp(position.x), position.y, position.z};
    if (SquaredDistance(target, position) < std::numeric_limits<float>::min())
        return;
    _compoundCamera->CancelInertion();
    Rig().SetPosition(Lerp(position, target, Clamp01(Speed * Time::Delta())));
}

namespace {

float EaseIntoRange(float value, FloatRange range, float speed) {
    const float pull = Clamp01(speed * Time::Delta());
    if (value < range.Min)
        value += (range.Min - value) * pull;
    if (value > range.Max)
        value += (range.Max - value) * pull;
    return value;
}

} // namespace

void CameraFovBounds::OnTick() {
    Camera().SetFieldOfView(EaseIntoRange(Camera().FieldOfView(), Range, Speed));
}

void CameraOrthoZoomBounds::OnTick() {
    Camera().SetOrthographicSize(EaseIntoRange(Camera().OrthographicSize(), Range, Speed));
}

void CameraVerticalAngleConstraint::OnTick() {
    const Vector3 angles = Rig().LocalEulerAngles();
    // The inner fmod keeps the sign, so 360 is added before the second: -380 becomes -20, then
    // 340.
    const float pitch = std::fmod(std::fmod(angles.x, 360.0f) + 360.0f, 360.0f);
    // Written before the range checks, so that roll goes even when the pitch is allowed.
    Rig().SetLocalEulerAngles({pitch, angles.y, 0});
    if (pitch >= 0 && pitch <= Range.Max)
        return;
    // Wrapped angles split the range in two, 0..Max and Min + 360..360, which takes a negative Min
    // and a positive Max. For -70..70 the upper part starts at 290.
    const float up = Range.Min + 360;
    if (pitch >= up && pitch <= 360)
        return;
    // Half a turn decides the nearer limit: 100 goes to 70, and 200 goes to 290.
    if (pitch < 180 && pitch > Range.Max)
        Rig().SetLocalEulerAngles({Range.Max, angles.y, 0});
    else if (pitch < up)
        Rig().SetLocalEulerAngles({up, angles.y, 0});
}

} // namespace TansyBrook
