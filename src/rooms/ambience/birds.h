// A flock that circles over a room scene, now and then lands somewhere, rests and takes off again.
#pragma once

#include <array>
#include <vector>

#include "core/scene/routines.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Renderer;
class Template;
} // namespace Engine

namespace TansyBrook {

/// Four corners in its object's space, of which it gives random points.
class RectangleArea final : public Component {
public:
    /// A world point inside the area.
    Vector3 GetRandomPointInArea();
    /// The area's normal, in its own space, across the edges last computed.
    Vector3 CalculatePointNormal() const;
    /// The edges from that corner to the corners 3 and 1.
    void CalculateEdgeVector(int corner);

    std::vector<Vector3> Points;
    std::array<Vector3, 2> EdgeVector{};
};

/// What one bird follows: a point that runs round a circle at a height, and the landing place it offers.
class OrbitalMovingTarget final : public Component {
public:
    /// The point at that angle (degrees) and distance from the object, at the flight's height.
    Vector3 SetTargetPositionInsideCircle(float angle, float radius) const;

    Vector3 BasePosition;
    Vector3 BaseNormal{0, 1, 0};
    float BorderRadius = 1;
    Vector3 Target;
    /// Seconds until the next landing place is looked for.
    float SearchPlacePositionCooldown = 0;
    double LastSearchBaseTime = 0;
    float HeightOfTargetFlight = 0;
    float MinTargetHeight = 0;
    float MaxTargetHeight = 0;
    bool RadialMovement = false;
    /// Degrees a second.
    float TargetAngularSpeed = 20;
    /// Degrees.
    float CurrentTargetAngleInsideCircle = 0;
    float CurrentRadiusToTarget = 0;

private:
    void Update() override;
};

namespace Ambience {

/// One bird. Its wings are drawn from three values of its own renderer: "_AnimationOffset" so that the flock does not
/// flap in step, "_NormalizedSpeed" from resting (0) to flying (1), and "_TakeOff", how hard it beats.
class Bird final : public Component {
public:
    enum class FSMState { IDLE = 1, MOVETOBASE = 2, LANDINGTOBASE = 3, FOLLOWING_TARGET = 4 };

    static constexpr std::string_view ANIMATION_OFFSET_ID = "_AnimationOffset";
    static constexpr std::string_view POSE_ID = "_NormalizedSpeed";
    static constexpr std::string_view TAKE_OFF_ID = "_TakeOff";

    /// Starts it circling after the target.
    void Initialize(float animationOffset, const Ref<OrbitalMovingTarget>& target, bool onlyFly);
    void SetPoseInShader(float value);
    void SetTakeoffInShader(float value);
    FSMState State() const { return _state; }

    bool OnlyFly = false;
    Vector3 FollowingOrbitalTargetPosition;
    /// Seconds.
    float MinFollowingStateCoolDown = 15;
    float MaxFollowingStateCoolDown = 45;
    float CurrentFollowingStateCooldown = 0;
    float IdleStateCooldown = 20;
    double IdleStateLastTime = 0;
    double FollowingStateLastTime = 0;
    Vector3 CurrentBasePosition;
    Vector3 CurrentBaseTangent;
    Vector3 CurrentBaseNormal;
    float CurrentDistanceToBase = 0;
    float DistanceToBaseForLanding = 1;
    /// Degrees.
    float LandingXAngle = -45;
    float MaxRollAngle = 90;
    float CurrentSpeed = 0;
    float DefaulFollowingSpeed = 7;
    /// Of the pose, a second.
    float ChangePoseSpeed = 2.5f;
    float CurrentRotationSpeed = 0;
    float FollowingRotationSpeed = 1;
    float RotateCorrectionCoeff = 1;
    /// Degrees a second.
    float LandingRotationSpeed = 280;
    float LandingSpeedSubstractor = 2;

private:
    void OnCreate() override;
    /// A bird put away, with the garden or the world, stops changing its pose.
    void OnDisable() override;
    void Update() override;
    void SetState(FSMState state);
    void FlyTowards(Vector3 point, float speed, float rotationSpeed);
    void Land();
    Task<> TakeOffPose(CancellationToken stop);
    Task<> LandingPose(CancellationToken stop);
    void StartPose(Task<> (Bird::*routine)(CancellationToken));
    void SetShaderValue(std::string_view name, float value);

    FSMState _state = FSMState::FOLLOWING_TARGET;
    Weak<OrbitalMovingTarget> _orbitalMovingTarget;
    Weak<Renderer> _renderer;
    CoroutineManager::Handle _pose;
};

} // namespace Ambience

/// Makes the flock when it starts: a moving target and a bird for each, and keeps each target's landing place fresh.
class BirdsSystem final : public Component {
public:
    Ref<Template> OrbitalMovingTargetTemplate;
    Ref<Template> BirdTemplate;
    int BirdsCount = 0;
    float FlyZoneRadius = 1;
    bool OnlyFly = false;
    /// Lands where a ray straight down from the target meets the layers, or else in one of the areas.
    bool RaycastPlaceSearch = false;
    Engine::LayerMask LayerMask;
    float BirdSpeed = 7;
    float FlightHeightOffset = 0;
    std::vector<Weak<RectangleArea>> Areas;
    /// Seconds.
    float SearchPlaceCooldownMinTime = 3;
    float SearchPlaceCoolDownMaxTime = 5;

    void SearchBirdBasePosition(OrbitalMovingTarget& target) const;
    const std::vector<Weak<Ambience::Bird>>& Birds() const { return _currentBirds; }

private:
    void OnStart() override;
    void Update() override;

    std::vector<Weak<Ambience::Bird>> _currentBirds;
    std::vector<Weak<OrbitalMovingTarget>> _targets;
};

} // namespace TansyBrook
