#pragma once

#include <vector>

#include "core/value_ranges.h"
#include "engine/animation/tweener.h"
#include "engine/scene/component.h"

namespace TansyBrook {

/// How rockets fly: in a spiral out of the take-off point, which ends on the target. Angles are in degrees,
/// anticlockwise from up, and the curves run over the flight from 0 to 1.
struct TargetRocketFlyAnimation {
    /// Makes the spiral start at a width of its own, instead of the distance to the target.
    struct RadiusData {
        bool IsUsed = false;
        /// The width in cells, by where the distance lies in the profile's range.
        AnimationCurve RadiusCurve;
        /// From that width to the distance.
        AnimationCurve RadiusAdaptationCurve;
    };
    /// The profile for targets at a range of distances.
    struct MoveData {
        float ComputeTime(float distance, float pixelSize) const;
        float GetUsedRadius(float distance, float pixelSize) const;
        Vector2 LerpPos(float distance, float usedRadius, float angle, float progress) const;

        FloatRange MaxPixelsRadiusRange{0, 1};
        FloatRange FlyTimeRange{1, 1};
        AnimationCurve XFlyCurve;
        AnimationCurve YFlyCurve;
        AnimationCurve RotationFlyCurve;
        RadiusData Radius;
        int AdditionalFlyRotations = 0;
    };

    /// The first profile that serves the distance, or else the last.
    const MoveData& GetSuitable(float distance, float pixelSize) const;
    float GetFlyTime(Vector2 target, float pixelSize, const SceneObject& rocket) const;
    Tweener Fly(Vector2 target, float pixelSize, const Ref<SceneObject>& rocket) const;
    /// The spin of the body, in degrees a second.
    float GetRotationSpeed(float speed) const;

    std::vector<MoveData> Moves;
    /// The speeds, and the spins that they map to.
    FloatRange MoveSpeedRange;
    FloatRange RotationSpeedRange;
    /// The least that a flight turns around its take-off point.
    float MinimalRotationAngle = 180;
    /// How fast the nose follows the path.
    float MaxDeltaRotPerSecond = 1000;
    /// Without it the way round is drawn, anticlockwise by RightFlyChance.
    bool UseClosestRotation = true;
    float RightFlyChance = 0.5f;
    float ZDepth = -2;
};

/// Settings/TargetRockets.json.
struct TargetRocketBoostersConfig : virtual Object {
    TargetRocketFlyAnimation FlyAnimation;
};

/// The root of a rocket's template. It flies once.
class TargetRocketFlyView final : public Component {
public:
    void Fly(const Ref<TargetRocketBoostersConfig>& config, float pixelSize, Vector2 target);
    /// A paused rocket hangs in the air and goes on spinning.
    void SetPaused(bool isPaused);
    /// Removes the whole rocket, and its sound.
    void Destroy();

    /// What spins about the rocket's length.
    Weak<SceneObject> AnimationRoot;

private:
    void Update() override;

    Ref<TargetRocketBoostersConfig> _config;
    Tweener _flight;
    Vector3 _previousPosition{0};
    uint32_t _flyingSound = 0;
};

} // namespace TansyBrook
