#pragma once

#include "core/value_ranges.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// Turns its object towards a target, usually a camera, and scales it by the distance.
class ScaledCameraBillboard final : public Component {
public:
    void Initialize(const Ref<SceneObject>& target);

    Weak<SceneObject> Target;
    FloatRange DistanceRange;
    FloatRange ScaleRange{1, 1};

private:
    void Update() override;
};

/// Keeps its object at the target's place.
class FollowTargetPositionBehaviour final : public Component {
public:
    Weak<SceneObject> Target;

private:
    void LateUpdate() override;
};

/// Trails the target smoothly, keeping the offset that it had at the start.
class CameraFollow final : public Component {
public:
    Weak<SceneObject> Target;
    float Smooth = 2;

private:
    void OnStart() override;
    void LateUpdate() override;

    Vector3 _offset{0};
};

/// The stretch between two objects.
class Line final : public Component {
public:
    /// In the world; `share` is limited to 0..1.
    Vector3 GetPoint(float share) const;

    Weak<SceneObject> P1;
    Weak<SceneObject> P2;
};

} // namespace TansyBrook
