/*
 * Turns the gyroscope's rate, or the time since enabling, into one displacement a frame and feeds
 * it to the parallax. Enabling starts both sources from zero and switches the gyroscope on;
 * disabling switches it off only if this behaviour had switched it on.
 */
#include "camera/gyro_parallax.h"

#include "runtime/data/json.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(GyroParallaxBehaviour, Component) {
    FIELD(Parallax);
    FIELD(AngleLimitDegrees);
    FIELD(ParallaxAnimationXCurve);
    FIELD(ParallaxAnimationYCurve);
    FIELD(ParallaxAnimationDuration);
}

void GyroParallaxBehaviour::OnEnable() {
    _angles = {0, 0};
    _startTime = Time::Now();
    if (_gyroscope) {
        _gyroscope->SetEnabled(true);
        _isGyroscopeOn = true;
    }
}

void GyroParallaxBehaviour::OnDisable() {
    if (std::exchange(_isGyroscopeOn, false) && _gyroscope)
        _gyroscope->SetEnabled(false);
}

void GyroParallaxBehaviour::Update() {
    Parallax.UpdateDisplacement(NextDisplacement(), 0);
}

Vector2 GyroParallaxBehaviour::NextDisplacement() {
    if (!_gyroscope) {
        // Wraps the time into one run of the curves: with a duration of 5, 12 seconds give 0.4.
        const auto phase = static_cast<float>(std::fmod((Time::Now() - _startTime) / ParallaxAnimationDuration, 1));
        return {ParallaxAnimationXCurve.Evaluate(phase), ParallaxAnimationYCurve.Evaluate(phase)};
    }
    const Vector3 rate = _isGyroscopeOn ? _gyroscope->RotationRate() : Vector3(0);
    _angles = glm::clamp(_angles + Vector2(rate.y, -rate.x), -AngleLimitDegrees, AngleLimitDegrees);
    // Scales to -1..1 for a positive limit: 15 of 30 gives 0.5.
    return _angles / AngleLimitDegrees;
}

} // namespace TansyBrook
