#pragma once

#include "camera/navigation/compound_camera.h"
#include "engine/animation/tweener.h"

namespace TansyBrook {

class CameraRectBounds;

/// After the last finger lifts, repeats the last frame's move, shrinking it first each frame, until it is too small.
class CameraMoveInertion final : public CameraBehaviour {
public:
    Vector3 LastDelta() const { return _lastDelta; }
    bool IsGliding() const { return _enableInertion; }

    float DecreaseSpeed = 10;
    /// On the squared length of a step.
    float Threshold = 0.01f;
    float MaxSpeed = 1000;

private:
    void OnMove(CameraMoveArgs& args) override;
    void OnTick() override;
    void ApplyInertia() override { _enableInertion = true; }
    void CancelInertia() override;

    int64_t _lastFrame = 0;
    Vector3 _lastDelta{0};
    bool _enableInertion = false;
};

/// After the last finger lifts, repeats the last zoom step of an orthographic camera, shrinking it first each frame,
/// until it is under 0.01 in size.
class CameraOrthoZoomInertion final : public CameraBehaviour {
public:
    float LastDelta() const { return _lastDelta; }
    bool IsGliding() const { return _enableInertion; }

    float DecreaseSpeed = 10;

private:
    void OnZoom(float delta, Vector2) override;
    void OnTick() override;
    void ApplyInertia() override { _enableInertion = true; }

    float _lastDelta = 0;
    bool _enableInertion = false;
};

/// After a calm spell, glides the camera back to its resting depth, once until the next input.
class CameraAutoUnzoom final : public CameraBehaviour {
public:
    float Delay = 3;
    /// Local units a second.
    float Speed = 1;
    AnimationCurve Ease = Engine::Ease::InOutCubic;
    Weak<CameraRectBounds> Bounds;

private:
    void OnMove(CameraMoveArgs&) override { ResetTimer(); }
    void OnZoom(float, Vector2) override { ResetTimer(); }
    void OnDisable() override { ResetTimer(); }
    void OnTick() override;
    void ResetTimer();

    Tweener _tweener;
    bool _hasTweener = false;
    float _calmTime = 0;
};

} // namespace TansyBrook
