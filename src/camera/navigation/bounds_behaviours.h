#pragma once

#include "camera/navigation/compound_camera.h"
#include "core/value_ranges.h"
#include "engine/animation/animation_curve.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace TansyBrook {

/// Pans by the ground under the pointer, damping a step that leaves the room's bounds, and eases the camera back to
/// look inside them after the pan.
class MoveInsideSceneBoundsCameraBehaviour final : public CameraBehaviour, public ISceneBoundedCameraBehaviour {
public:
    void SetSceneBounds(const Ref<SceneBounds>& sceneBounds) override { SceneBounds = sceneBounds; }

    Weak<TansyBrook::SceneBounds> SceneBounds;
    float RubberInterpolationMultiplier = 10;
    float RubberZoneSize = 1;
    AnimationCurve RubberZoneCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float RaycastDistance = 99999;
    LayerMask LayerMask;
    bool ShouldCancelInertion = false;

private:
    struct PointedAt {
        bool Hits = false;
        Vector3 Raw{0};
        Vector3 Clamped{0};
        float Distance = 0;
        bool IsOutside = false;
    };

    void OnInitialize() override;
    void OnMove(CameraMoveArgs& args) override;
    void OnTick() override;
    PointedAt PointedAtSceneBounds(Vector3 position) const;

    Weak<TansyBrook::CompoundCamera> _compoundCamera;
    bool _movePerformed = false;
};

/// Keeps what the camera sees of a plane inside a rectangle of its parent's space, and its depth inside a range.
class CameraRectBounds final : public CameraBehaviour {
public:
    Vector3 ClampLocalPosition(Vector3 local) const;

    FloatRange HorizontalRange;
    FloatRange VerticalRange;
    FloatRange DepthRange;
    /// The local z of the plane whose visible rectangle stays inside.
    float PlaneDistance = 0;
    float Speed = 10;
    bool ShouldCancelInertion = false;

private:
    void OnInitialize() override;
    void OnTick() override;

    Weak<TansyBrook::CompoundCamera> _compoundCamera;
};

/// Keeps the camera inside a collider.
class CameraBounds final : public CameraBehaviour {
public:
    Weak<Engine::Collider> Collider;
    float Speed = 0.1f;

private:
    void OnTick() override;
};

/// Keeps the view inside an interval of world X.
class CameraLineBounds final : public CameraBehaviour {
public:
    float Clamp(float x) const;

    FloatRange Range;
    float Speed = 10;

private:
    void OnInitialize() override;
    void OnTick() override;

    Weak<TansyBrook::CompoundCamera> _compoundCamera;
};

/// Eases the field of view back into a range.
class CameraFovBounds final : public CameraBehaviour {
public:
    FloatRange Range{10, 20};
    float Speed = 0;

private:
    void OnTick() override;
};

/// Eases the orthographic size back into a range.
class CameraOrthoZoomBounds final : public CameraBehaviour {
public:
    FloatRange Range{10, 20};
    float Speed = 0;

private:
    void OnTick() override;
};

/// Keeps the pitch within a range of degrees, negative looking up, and takes away any roll.
class CameraVerticalAngleConstraint final : public CameraBehaviour {
public:
    FloatRange Range{-70, 70};

private:
    void OnTick() override;
};

} // namespace TansyBrook
