/*
 * Pans and zooms by finding the ground point the camera looks at and rebuilding the rig's position
 * from it. OnMove and OnZoom apply input at once, to the focus or to _targetZoom, and raise a
 * flag; OnTick consumes the flags and, where no input came, lets a pan glide on and springs focus
 * and zoom back toward their ranges. The soft pan range is worked out from _targetZoom, so the two
 * are coupled. Panning needs SceneBounds, while zoom does without it and takes height 0 as the
 * ground.
 */
#include "camera/navigation/world_camera_behaviour.h"

#include <cmath>

#include "camera/navigation/scene_bounds.h"
#include "engine/physics/physics.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WorldCameraBehaviour, CameraBehaviour) {
    FIELD(SceneBounds);
    FIELD(ZoomRange);
    FIELD(ZoomMultiplier);
    FIELD(ZoomLerpCoefficient);
    FIELD(ZoomRubberBandDistance);
    FIELD(ZoomRubberBandCurve);
    FIELD(ZoomRubberBandForce);
    FIELD(RaycastDistance);
    FIELD(LayerMask);
    FIELD(ZoomCropMultiplier);
    FIELD(RubberBandCoefficient);
    FIELD(InertiaMultiplier);
    PROPERTY(TargetZoom);
}

float RubberBandZoom(float target, float step, FloatRange range, FloatRange rubberBandDistance,
                     const AnimationCurve& curve) {
    const float zoom = target + step;
    // The damping is chosen by where the undamped step would land and applies to the whole step.
    // With a maximum of 10 and a band of 10, a step of 10 from 10 reaches the curve's end at 1,
    // where the default curve keeps nothing. A band of 0 divides to infinity, which the min also
    // turns into 1.
    if (zoom < range.Min)
        return target + step * curve.Evaluate(std::min(std::abs((zoom - range.Min) / rubberBandDistance.Min), 1.0f));
    if (zoom > range.Max)
        return target + step * curve.Evaluate(std::min(std::abs((zoom - range.Max) / rubberBandDistance.Max), 1.0f));
    return zoom;
}

float SpringBackZoom(float target, FloatRange range, float force) {
    // At force 0.5 a target of 14 over a maximum of 10 goes to 12, then 11, nearing the limit by
    // halves.
    if (target < range.Min)
        return target + (range.Min - target) * Clamp01(force);
    if (target > range.Max)
        return target + (range.Max - target) * Clamp01(force);
    return target;
}

float CalculateDragRangeFactor(float position, float soft, float hard) {
    const float distance = std::abs(position);
    if (distance < soft)
        return 1;
    if (distance >= hard)
        return 0;
    // With soft 4 and hard 6, position 5 keeps half of the step. When soft equals hard, one of the
    // tests above has already returned, so this never divides by 0.
    return 1 - (distance - soft) / (hard - soft);
}

float ClampPosition(float current, float delta, float soft, float hard) {
    const float after = current + delta;
    // Steps that end inside the soft range or no further out than they began pass whole, so coming
    // back is not damped.
    if (std::abs(after) - soft <= 0 || std::abs(after) - soft <= std::abs(current) - soft)
        return after;
    // The factor is taken at the starting position, so a long step from inside the soft range is
    // undamped and the clamp has to stop it: with soft 4 and hard 6, 3 plus 10 ends at 6.
    return std::clamp(current + CalculateDragRangeFactor(current, soft, hard) * delta, -hard, hard);
}

WorldCameraBehaviour::Targeting WorldCameraBehaviour::GetTargetingData() const {
    const Vector3 position = Rig().Position();
    const Ray view{position, Forward()};
    const float distance = LevelPlaneDistance(view, SceneBounds ? SceneBounds->Position().y : 0);
    return {distance > 0 ? view.PointAt(distance) : Vector3(0), distance};
}

Vector3 WorldCameraBehaviour::GetFocusPoint() const {
    return GetTargetingData().Focus;
}

float WorldCameraBehaviour::NormalizedZoom() const {
    // The clamp is needed because _targetZoom may lie in a rubber band outside the range.
    return Clamp01((_targetZoom - ZoomRange.Min) / ZoomRange.Width());
}

Vector2 WorldCameraBehaviour::SoftRange() const {
    // Callers must check SceneBounds first. With a width of 20, a crop of 0.8 and half zoom, the
    // half range is 10 * 0.6 = 6.
    return SceneBounds->BoundsSize * 0.5f * (1 - ZoomCropMultiplier * NormalizedZoom());
}

Vector2 WorldCameraBehaviour::HardRange(Vector2 soft) const {
    return soft + SceneBounds->BoundRubberBandSize * 0.5f;
}

void WorldCameraBehaviour::PlaceAt(Vector3 localFocus) {
    // Only x and z of the focus are changed by the callers, so it stays at the level of the
    // bounds.
    Rig().SetPosition(SceneBounds->LocalToWorld(localFocus) - Forward() * _targetZoom);
}

void WorldCameraBehaviour::ResetZoom() {
    _targetZoom = GetTargetingData().Distance;
}

void WorldCameraBehaviour::ZoomOut() {
    OnZoom((ZoomRange.Max - _targetZoom) / ZoomMultiplier, Vector2(0));
}

void WorldCameraBehaviour::DoMove(CameraMoveArgs& args) {
    const auto from = Physics::Raycast(Camera().ScreenPointToRay(args.ScreenPos), LayerMask, RaycastDistance);
    const auto to =
        Physics::Raycast(Camera().ScreenPointToRay(args.ScreenPos + args.ScreenDelta), LayerMask, RaycastDistance);
    if (!from || !to)
        return;
    const Vector3 diff = to->Point - from->Point;
    const float frameTime = Time::Delta();
    const float length = glm::length(diff);
    // Units per second: a step of 0.5 in 0.02 s gives 25. The checks keep a zero frame time or a
    // zero length from dividing; the speed comes from the step before damping.
    _dragVelocity = frameTime > std::numeric_limits<float>::min() && length > 0.00001f
                        ? diff / length * (length / frameTime)
                        : Vector3(0);
    if (!SceneBounds)
        return;
    const Vector2 soft = SoftRange();
    const Vector2 hard = HardRange(soft);
    Vector3 local = SceneBounds->WorldToLocal(GetFocusPoint());
    local.x = ClampPosition(local.x, diff.x, soft.x, hard.x);
    local.z = ClampPosition(local.z, diff.z, soft.y, hard.y);
    PlaceAt(local);
    args.WorldDelta = diff;
    // Set only when the pan was applied, so that the next tick neither glides nor springs back
    // against the finger.
    _movePerformed = true;
}

void WorldCameraBehaviour::OnZoom(float delta, Vector2) {
    _targetZoom =
        RubberBandZoom(_targetZoom, ZoomMultiplier * delta, ZoomRange, ZoomRubberBandDistance, ZoomRubberBandCurve);
    _zoomPerformed = true;
}

void WorldCameraBehaviour::OnTick() {
    // The pan goes first, since the zoom step reads the focus it leaves and changes only the
    // distance to it.
    DoMoveTick();
    DoZoomTick();
}

void WorldCameraBehaviour::DoMoveTick() {
    // The exchange stands first so that the flag is cleared even without bounds.
    if (std::exchange(_movePerformed, false) || !SceneBounds)
        return;
    const Vector2 soft = SoftRange();
    const Vector2 hard = HardRange(soft);
    if (glm::length(_dragVelocity) > 0) {
        const float frameTime = Time::Delta();
        // At 0.5 and a frame of 0.02 s the speed is multiplied by 0.49 per tick, so 25 falls to
        // 12.25 and moves the focus by 0.245.
        _dragVelocity *= InertiaMultiplier * (1 - frameTime);
        if (glm::length(_dragVelocity) <= 0.01f)
            _dragVelocity = Vector3(0);
        Vector3 local = SceneBounds->WorldToLocal(GetFocusPoint());
        local.x = ClampPosition(local.x, _dragVelocity.x * frameTime, soft.x, hard.x);
        local.z = ClampPosition(local.z, _dragVelocity.z * frameTime, soft.y, hard.y);
        PlaceAt(local);
    }
    const float pull = Clamp01(RubberBandCoefficient);
    const auto springBack = [pull](float value, float softHalf) {
        const float distance = std::abs(value);
        if (distance < softHalf)
            return value;
        // Works on the distance and restores the sign: with soft 4 and pull 0.8, 5 becomes 4.2 and
        // -5 becomes -4.2.
        return (value < 0 ? -1.0f : 1.0f) * (distance + (softHalf - distance) * pull);
    };
    Vector3 local = SceneBounds->WorldToLocal(GetFocusPoint());
    local.x = springBack(local.x, soft.x);
    local.z = springBack(local.z, soft.y);
    PlaceAt(local);
}

void WorldCameraBehaviour::DoZoomTick() {
    if (!_zoomPerformed)
        _targetZoom = SpringBackZoom(_targetZoom, ZoomRange, ZoomRubberBandForce);
    const Targeting targeting = GetTargetingData();
    const float distance = targeting.Distance + (_targetZoom - targeting.Distance) * Clamp01(ZoomLerpCoefficient);
    Rig().SetPosition(targeting.Focus - Forward() * distance);
    _zoomPerformed = false;
}

} // namespace TansyBrook
