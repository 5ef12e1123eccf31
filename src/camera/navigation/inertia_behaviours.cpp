/*
 * Moves the camera on after input ends. The two inertions store the latest step during input,
 * which also stops a running glide, and replay it from ticks once ApplyInertia is called. The auto
 * unzoom counts the time since the last input and then starts a single tween.
 */
#include "camera/navigation/inertia_behaviours.h"

#include "camera/navigation/bounds_behaviours.h"
#include "engine/animation/tweens.h"
#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CameraMoveInertion, CameraBehaviour) {
    FIELD(DecreaseSpeed);
    FIELD(Threshold);
    FIELD(MaxSpeed);
}

DESCRIBE(CameraOrthoZoomInertion, CameraBehaviour) {
    FIELD(DecreaseSpeed);
}

DESCRIBE(CameraAutoUnzoom, CameraBehaviour) {
    FIELD(Delay);
    FIELD(Speed);
    FIELD(Ease);
    FIELD(Bounds);
}

void CameraMoveInertion::OnMove(CameraMoveArgs& args) {
    const int64_t frame = Time::Frame();
    // Moves within one frame add up, so steps of 1 and 2 glide on from 3; a new frame starts
    // afresh.
    _lastDelta = frame == _lastFrame ? _lastDelta + args.WorldDelta : args.WorldDelta;
    _enableInertion = false;
    _lastFrame = frame;
}

void CameraMoveInertion::CancelInertia() {
    _enableInertion = false;
    // Without this, an ApplyInertia with no new move before it would revive the old glide.
    _lastDelta = Vector3(0);
}

void CameraMoveInertion::OnTick() {
    if (!_enableInertion)
        return;
    _lastDelta = Lerp(_lastDelta, Vector3(0), Clamp01(DecreaseSpeed * Time::Delta()));
    const float squared = glm::dot(_lastDelta, _lastDelta);
    if (squared < Threshold) {
        _enableInertion = false;
        return;
    }
    // The step is added once a frame, so MaxSpeed is a distance per frame.
    if (squared > MaxSpeed * MaxSpeed)
        _lastDelta = glm::normalize(_lastDelta) * MaxSpeed;
    Rig().SetPosition(Rig().Position() + _lastDelta);
}

void CameraOrthoZoomInertion::OnZoom(float delta, Vector2) {
    _lastDelta = delta;
    _enableInertion = false;
}

void CameraOrthoZoomInertion::OnTick() {
    if (!_enableInertion)
        return;
    _lastDelta = Lerp(_lastDelta, 0.0f, Clamp01(DecreaseSpeed * Time::Delta()));
    if (std::abs(_lastDelta) < 0.01f) {
        _enableInertion = false;
        return;
    }
    Camera().SetOrthographicSize(Camera().OrthographicSize() + _lastDelta);
}

void CameraAutoUnzoom::ResetTimer() {
    // A tween left running would drag the camera against the new input.
    if (_hasTweener)
        _tweener.Kill();
    _hasTweener = false;
    _calmTime = 0;
}

void CameraAutoUnzoom::OnTick() {
    _calmTime += Time::Delta();
    // The flag outlasts the tween, so no second glide starts before a reset.
    if (_hasTweener || _calmTime < Delay)
        return;
    const Vector3 local = Rig().LocalPosition();
    // Asks for depth and height 0 and takes the nearest the bounds allow: a depth range of -20..-5
    // gives -5.
    const Vector3 target = Bounds->ClampLocalPosition({local.x, 0, 0});
    _tweener = Tweens::MoveLocal(Node(), target, glm::length(target - local) / Speed).SetEase(Ease);
    _hasTweener = true;
}

} // namespace TansyBrook
