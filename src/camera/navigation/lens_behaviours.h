#pragma once

#include "camera/navigation/compound_camera.h"
#include "core/value_ranges.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/layers.h"

namespace TansyBrook {

/// The zoom of the world camera behaviour on its own: the camera stands nearer or further from the ground it looks at,
/// with rubber bands at both limits.
class ZoomCameraBehaviour final : public CameraBehaviour, public ISceneBoundedCameraBehaviour {
public:
    void SetSceneBounds(const Ref<SceneBounds>& sceneBounds) override { SceneBounds = sceneBounds; }
    /// Takes the distance the camera stands at now, after other code placed it.
    void ResetZoom();
    void ZoomOut();

    float TargetZoom() const { return _targetZoom; }

    /// Whose level is the ground; without it, the level through the origin.
    Weak<TansyBrook::SceneBounds> SceneBounds;
    FloatRange ZoomRange{0, 10};
    float ZoomMultiplier = 0.1f;
    float ZoomLerpCoefficient = 0.5f;
    FloatRange RubberbandDistance{5, 10};
    AnimationCurve RubberbandCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
    float RubberbandForce = 0.5f;

private:
    void OnInitialize() override { ResetZoom(); }
    void OnZoom(float delta, Vector2 screenPos) override;
    void OnTick() override;
    /// How far along its forward direction the camera meets the ground; 0 or less when it looks away.
    float GroundDistance() const;

    float _targetZoom = 0;
    bool _zoomPerformed = false;
};

/// Moves the camera by the step between the ground points under the pointer before and after the move, less the part
/// along the view when ProjectOnCameraPlane. A move whose rays miss the ground is ignored.
class CameraRaycastMover final : public CameraBehaviour {
public:
    float RaycastDistance = 99999;
    /// None until the template names them.
    LayerMask LayerMask;
    bool ProjectOnCameraPlane = true;

private:
    void OnMove(CameraMoveArgs& args) override;
};

/// Moves an orthographic camera by the world size of the screen step.
class CameraOrthoMover final : public CameraBehaviour {
    void OnMove(CameraMoveArgs& args) override;
};

/// A zoom widens the field of view by its delta, in degrees.
class CameraFovZoomer final : public CameraBehaviour {
    void OnZoom(float delta, Vector2) override;
};

/// A zoom grows the orthographic size by its delta.
class CameraOrthoZoomer final : public CameraBehaviour {
    void OnZoom(float delta, Vector2) override;
};

/// A zoom moves the camera along the ray through the pointer: a positive delta backs away from what lies under it.
class CameraPositionZoomer final : public CameraBehaviour {
    void OnZoom(float delta, Vector2 screenPos) override;
};

/// Pulls an orthographic camera zoomed out beyond Threshold back toward the origin.
class CameraAligner final : public CameraBehaviour {
public:
    float Threshold = 20;
    float Speed = 0;

private:
    void OnTick() override;
};

} // namespace TansyBrook
