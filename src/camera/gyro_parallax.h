#pragma once

#include "camera/parallax.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// The device's gyroscope. It is bound only where there is one, which a desktop is not.
class IGyroscope : public virtual Object {
public:
    virtual void SetEnabled(bool enabled) = 0;
    /// Radians a second about each axis.
    virtual Vector3 RotationRate() const = 0;
};

/// Moves the layers of a picture with the tilt of the device or, without a gyroscope, along two looping curves.
class GyroParallaxBehaviour final : public Component {
public:
    TansyBrook::Parallax Parallax;
    float AngleLimitDegrees = 30;
    AnimationCurve ParallaxAnimationXCurve;
    AnimationCurve ParallaxAnimationYCurve;
    float ParallaxAnimationDuration = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Vector2 NextDisplacement();

    OptionalInject<IGyroscope> _gyroscope;
    bool _isGyroscopeOn = false;
    Vector2 _angles{0, 0};
    double _startTime = 0;
};

} // namespace TansyBrook
