#pragma once

#include "camera/navigation/compound_camera.h"
#include "core/value_ranges.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/layers.h"

namespace TansyBrook {

/// The pan and zoom of the world: the camera keeps its slant and slides the point it looks at over the ground inside
/// the room's bounds, and stands nearer or further from it, with rubber bands at both limits; a released pan glides on.
/// The camera always stands at the point it looks at less its forward direction times its distance.
class WorldCameraBehaviour final : public CameraBehaviour, public ISceneBoundedCameraBehaviour {
    DESCRIBED(WorldCameraBehaviour);

public:
    void SetSceneBounds(const Ref<SceneBounds>& sceneBounds) override { SceneBounds = sceneBounds; }
    /// Takes the distance the camera stands at now, after other code placed it.
    void ResetZoom();
    void ZoomOut();

    float TargetZoom() const { return _targetZoom; }
    Vector3 DragVelocity() const { return _dragVelocity; }
    /// The point of the ground the camera looks at, or the origin when it looks away from the ground.
    Vector3 GetFocusPoint() const;
    float NormalizedZoom() const;

    Weak<TansyBrook::SceneBounds> SceneBounds;
    FloatRange ZoomRange{0, 10};
    float ZoomMultiplier = 0.1f;
    float ZoomLerpCoefficient = 0.5f;
    FloatRange ZoomRubberBandDistance{5, 10};
    AnimationCurve ZoomRubberBandCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);
    float ZoomRubberBandForce = 0.5f;
    float RaycastDistance = 200;
    /// The layers of the ground a pan slides over; none until the template names them.
    LayerMask LayerMask;
    float ZoomCropMultiplier = 0.8f;
    float RubberBandCoefficient = 0.8f;
    float InertiaMultiplier = 0.5f;

private:
    struct Targeting {
        Vector3 Focus{0};
        float Distance = 0;
    };

    void OnInitialize() override { ResetZoom(); }
    void OnMove(CameraMoveArgs& args) override { DoMove(args); }
    /// The pan: the point looked at follows the ground under the pointer's step, damped past the soft range.
    void DoMove(CameraMoveArgs& args);
    void OnZoom(float delta, Vector2 screenPos) override;
    void OnTick() override;
    void DoMoveTick();
    void DoZoomTick();
    Targeting GetTargetingData() const;
    Vector2 SoftRange() const;
    Vector2 HardRange(Vector2 soft) const;
    void PlaceAt(Vector3 localFocus);

    float _targetZoom = 0;
    bool _zoomPerformed = false;
    bool _movePerformed = false;
    Vector3 _dragVelocity{0};
};

/// The zoom a step leads to: the whole step inside the range, less of it the further beyond.
float RubberBandZoom(float target, float step, FloatRange range, FloatRange rubberBandDistance,
                     const AnimationCurve& curve);
/// A zoom beyond the range, pulled back toward it by the share `force` of the way.
float SpringBackZoom(float target, FloatRange range, float force);

/// How much of a pan step is kept at a distance from the middle: all inside the soft range, none beyond the hard one.
float CalculateDragRangeFactor(float position, float soft, float hard);
/// One axis of a pan step, damped as it goes further out beyond the soft range and never beyond the hard one.
float ClampPosition(float current, float delta, float soft, float hard);

} // namespace TansyBrook
