/*
 * Flies a flock in which each bird chases its own circling point, and at times lands and rests.
 * BirdsSystem makes the pairs of target and bird, copies each target's point into its bird on
 * every update and renews the landing place when its cooldown runs out. A bird takes over the
 * landing place only when it stops circling, so a later renewal doesn't disturb a landing under
 * way. Bird::Update runs the states from circling through approach and landing to rest and back,
 * while a pose coroutine changes the wing values beside it.
 */
#include "rooms/ambience/birds.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "rooms/ambience/ambience_math.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {

using Ambience::Bird;

namespace {

Random& Chance() {
    return Random::Shared();
}

} // namespace

DESCRIBE(RectangleArea, Component) {
    FIELD(Points);
}

Vector3 RectangleArea::GetRandomPointInArea() {
    // Corners 0 and 2 lie on either side of the diagonal between corners 1 and 3, so this chooses
    // the half.
    const int corner = Chance().Range(0, 2) * 2;
    CalculateEdgeVector(corner);
    float u = Chance().Value();
    float v = Chance().Value();
    if (u + v > 1) {
        u = v;
        v = 1 - v;
    }
    return Node()->TransformPoint(Points[corner] + u * EdgeVector[0] + v * EdgeVector[1]);
}

// Needs the edges set by CalculateEdgeVector; until then they are zero and so is the result.
// Corners 0 and 2 of a rectangle give opposite signs, but ProjectOnPlane comes out the same for
// either.
Vector3 RectangleArea::CalculatePointNormal() const {
    return glm::cross(NormalizedOrZero(EdgeVector[0]), NormalizedOrZero(EdgeVector[1]));
}

void RectangleArea::CalculateEdgeVector(int corner) {
    if (Points.size() < 4)
        throw std::out_of_range("A rectangle area needs four points, not " + std::to_string(Points.size()));
    const Vector3 origin = Points.at(static_cast<size_t>(corner));
    EdgeVector = {Points[3] - origin, Points[1] - origin};
}

DESCRIBE(OrbitalMovingTarget, Component) {
    FIELD(BorderRadius);
    FIELD(MinTargetHeight);
    FIELD(MaxTargetHeight);
    FIELD(RadialMovement);
    FIELD(TargetAngularSpeed);
}

// Angle 0 lies along +z and 90 along +x. The height is a world height, not an offset from the
// object.
Vector3 OrbitalMovingTarget::SetTargetPositionInsideCircle(float angle, float radius) const {
    const Vector3 position = Node()->Position();
    const float radians = glm::radians(angle);
    return {position.x + std::sin(radians) * radius, HeightOfTargetFlight, position.z + std::cos(radians) * radius};
}

void OrbitalMovingTarget::Update() {
    if (!RadialMovement)
        return;
    CurrentRadiusToTarget = std::fmod(CurrentRadiusToTarget, 360.0f);
    // At the default 20 degrees a second a full circle takes 18 seconds. The angle may pass 360,
    // as sine and cosine repeat.
    CurrentTargetAngleInsideCircle += TargetAngularSpeed * Time::Delta();
    Target = SetTargetPositionInsideCircle(CurrentTargetAngleInsideCircle, CurrentRadiusToTarget);
}

DESCRIBE(Ambience::Bird, Component) {
    FIELD(OnlyFly);
    FIELD(MinFollowingStateCoolDown);
    FIELD(MaxFollowingStateCoolDown);
    FIELD(IdleStateCooldown);
    FIELD(DistanceToBaseForLanding);
    FIELD(LandingXAngle);
    FIELD(MaxRollAngle);
    FIELD(DefaulFollowingSpeed);
    FIELD(ChangePoseSpeed);
    FIELD(FollowingRotationSpeed);
    FIELD(RotateCorrectionCoeff);
    FIELD(LandingRotationSpeed);
    FIELD(LandingSpeedSubstractor);
}

namespace Ambience {

void Bird::OnCreate() {
    _renderer = Node()->GetComponentInChildren<Renderer>();
    if (!_renderer)
        throw std::logic_error("A bird needs a renderer: " + Node()->Name());
}

// The target must already have its point, and the speed and cooldown fields their values, since
// they are copied here. The state is set directly because SetState would choose a pose by the
// state being left.
void Bird::Initialize(float animationOffset, const Ref<OrbitalMovingTarget>& target, bool onlyFly) {
    FollowingStateLastTime = Time::Now();
    CurrentRotationSpeed = FollowingRotationSpeed;
    CurrentSpeed = DefaulFollowingSpeed;
    CurrentFollowingStateCooldown = Chance().Range(MinFollowingStateCoolDown, MaxFollowingStateCoolDown);
    _state = FSMState::FOLLOWING_TARGET;
    StartPose(&Bird::TakeOffPose);
    SetShaderValue(ANIMATION_OFFSET_ID, animationOffset);
    _orbitalMovingTarget = target;
    FollowingOrbitalTargetPosition = target->Target;
    OnlyFly = onlyFly;
}

void Bird::SetPoseInShader(float value) {
    SetShaderValue(POSE_ID, value);
}

void Bird::SetTakeoffInShader(float value) {
    SetShaderValue(TAKE_OFF_ID, value);
}

void Bird::OnDisable() {
    CoroutineManager::Stop(_pose);
}

void Bird::SetShaderValue(std::string_view name, float value) {
    if (_renderer)
        _renderer->Values.SetFloat(std::string(name), value);
}

// The pose depends on the state being left, not the one entered: leaving IDLE spreads the wings,
// and leaving LANDINGTOBASE, that is on touching down, folds them. Other changes leave the pose
// alone.
void Bird::SetState(FSMState state) {
    if (_state == FSMState::IDLE)
        StartPose(&Bird::TakeOffPose);
    else if (_state == FSMState::LANDINGTOBASE)
        StartPose(&Bird::LandingPose);
    _state = state;
}

void Bird::Update() {
    const Ref<SceneObject> node = Node();
    const double now = Time::Now();
    // Measured before this frame's move; Land takes its slowing from this value.
    CurrentDistanceToBase = glm::distance(node->Position(), CurrentBasePosition);
    switch (_state) {
    case FSMState::FOLLOWING_TARGET:
        FlyTowards(FollowingOrbitalTargetPosition, CurrentSpeed, CurrentRotationSpeed);
        // An OnlyFly bird never passes this test and circles on.
        if (now - FollowingStateLastTime > CurrentFollowingStateCooldown && !OnlyFly) {
            // If the target is gone, the bird heads for the last place it took over.
            if (const Ref<OrbitalMovingTarget> target = _orbitalMovingTarget) {
                CurrentBasePosition = target->BasePosition;
                CurrentBaseNormal = target->BaseNormal;
            }
            SetState(FSMState::MOVETOBASE);
        }
        break;
    case FSMState::MOVETOBASE:
        // The direction of approach, flattened onto the landing surface. It stays as last computed
        // here through landing and rest, where it gives the heading.
        CurrentBaseTangent =
            ProjectOnPlane(NormalizedOrZero(CurrentBasePosition - node->Position()), CurrentBaseNormal);
        // Aims half a unit above the place but measures the landing distance to the place itself:
        // a bird at the aimed point is 0.5 away, within the default of 1.
        FlyTowards(CurrentBasePosition + Vector3(0, 0.5f, 0), CurrentSpeed, CurrentRotationSpeed);
        if (CurrentDistanceToBase < DistanceToBaseForLanding)
            SetState(FSMState::LANDINGTOBASE);
        break;
    case FSMState::LANDINGTOBASE:
        Land();
        // Measured afresh, because Land has just moved the bird.
        if (glm::distance(node->Position(), CurrentBasePosition) < 0.01f) {
            SetState(FSMState::IDLE);
            SetTakeoffInShader(1);
            IdleStateLastTime = now;
        }
        break;
    case FSMState::IDLE:
        // Closes the last hundredth of a unit and holds the bird there while it finishes turning.
        node->SetPosition(CurrentBasePosition);
        node->SetRotation(
            RotateTowards(node->Rotation(), LookRotation(CurrentBaseTangent), LandingRotationSpeed * Time::Delta()));
        // Restarts the circling clock and undoes any turning speed left from the approach. The new
        // random cooldown keeps birds from landing in a fixed rhythm.
        if (now - IdleStateLastTime > IdleStateCooldown) {
            FollowingStateLastTime = now;
            CurrentSpeed = DefaulFollowingSpeed;
            CurrentRotationSpeed = FollowingRotationSpeed;
            CurrentFollowingStateCooldown = Chance().Range(MinFollowingStateCoolDown, MaxFollowingStateCoolDown);
            SetState(FSMState::FOLLOWING_TARGET);
        }
        break;
    }
}

// Turns part of the way to the point, then moves along its own heading rather than straight at the
// point, so its path curves.
void Bird::FlyTowards(Vector3 point, float speed, float rotationSpeed) {
    const Ref<SceneObject> node = Node();
    const Vector3 toPoint = point - node->Position();
    // Normalizing a zero vector would give NaN, which would spread into the rotation.
    const Vector3 direction = glm::length(toPoint) <= 0.00001f ? Vector3() : glm::normalize(toPoint);
    const Vector3 forward = node->Rotation() * Vector3(0, 0, 1);
    // The first factor gives the side of the turn, the second fades the roll to nothing when the
    // point is dead ahead or behind. Flying along +z with MaxRollAngle 90, a point along +x gives
    // -90 degrees, and one halfway between +z and +x about -19.
    const float bank = (direction.z * forward.x - direction.x * forward.z) *
                       (1 - std::abs(glm::dot(direction, forward))) * MaxRollAngle;
    const Quaternion wanted = LookRotation(toPoint) * glm::angleAxis(glm::radians(bank), Vector3(0, 0, 1));
    node->SetRotation(glm::slerp(node->Rotation(), wanted, Clamp01(Time::Delta() * rotationSpeed)));
    const Vector3 heading = node->Rotation() * Vector3(0, 0, 1);
    node->SetPosition(node->Position() + heading * (Time::Delta() * speed));
    // Level flight gives 0.3, a climb more and a dive less.
    SetTakeoffInShader(heading.y + 0.3f);
    // Low birds turn faster, from the next frame on. With the defaults and a base at height 2, the
    // turning speed is 2 below height 6 and 1 above it.
    CurrentRotationSpeed = node->Position().y < CurrentBasePosition.y + DistanceToBaseForLanding + 3
                               ? FollowingRotationSpeed + RotateCorrectionCoeff
                               : FollowingRotationSpeed;
}

void Bird::Land() {
    const Ref<SceneObject> node = Node();
    // Runs from 1 at the landing distance down to 0 at the place; a landing distance of zero would
    // divide by zero.
    const float nearness =
        DistanceToBaseForLanding == 0 ? 0 : Clamp01(CurrentDistanceToBase / DistanceToBaseForLanding);
    // Slows on the way down: with the default speed 7 and substractor 2, it is 6 halfway and 5 at
    // the place.
    const float step = Time::Delta() * (CurrentSpeed - LandingSpeedSubstractor * (1 - nearness));
    node->SetPosition(MoveTowards(node->Position(), CurrentBasePosition, step));
    const Quaternion look = LookRotation(CurrentBaseTangent);
    const Quaternion wanted = nearness > 0.1f ? look * RotationFromEuler({LandingXAngle, node->Rotation().y, 0}) : look;
    node->SetRotation(RotateTowards(node->Rotation(), wanted, LandingRotationSpeed * Time::Delta()));
    SetTakeoffInShader(1 - nearness);
}

// Stops the running routine first, or two of them would write the same pose value in turn.
void Bird::StartPose(Task<> (Bird::*routine)(CancellationToken)) {
    CoroutineManager::Stop(_pose);
    _pose = CoroutineManager::Start({this, routine});
}

// Starts from 0 whatever the pose was. At the default 2.5 a second it takes about 0.4 seconds, and
// the cap makes the last value exactly 1.
Task<> Bird::TakeOffPose(CancellationToken stop) {
    for (float pose = 0;;) {
        pose = std::min(pose + ChangePoseSpeed * Time::Delta(), 1.0f);
        SetPoseInShader(pose);
        co_await NextFrame(stop);
        if (pose >= 1)
            co_return;
    }
}

Task<> Bird::LandingPose(CancellationToken stop) {
    for (float pose = 1;;) {
        pose = std::max(pose - ChangePoseSpeed * Time::Delta(), 0.0f);
        SetPoseInShader(pose);
        // Sinks with the pose towards 0.3, the same value as level flight.
        SetTakeoffInShader(pose + 0.3f);
        co_await NextFrame(stop);
        if (pose <= 0)
            co_return;
    }
}

} // namespace Ambience

DESCRIBE(BirdsSystem, Component) {
    FIELD(OrbitalMovingTargetTemplate);
    FIELD(BirdTemplate);
    FIELD(BirdsCount);
    FIELD(FlyZoneRadius);
    FIELD(OnlyFly);
    FIELD(RaycastPlaceSearch);
    FIELD(LayerMask);
    FIELD(BirdSpeed);
    FIELD(FlightHeightOffset);
    FIELD(Areas);
    FIELD(SearchPlaceCooldownMinTime);
    FIELD(SearchPlaceCoolDownMaxTime);
}

void BirdsSystem::OnStart() {
    const Ref<SceneObject> node = Node();
    const Ref<SceneObject> group = SceneObject::Create("BirdsGroup", node);
    const Vector3 origin = node->Position();
    for (int index = 0; index < BirdsCount; ++index) {
        const Ref<OrbitalMovingTarget> target =
            OrbitalMovingTargetTemplate->Instantiate(node)->GetComponent<OrbitalMovingTarget>();
        target->MinTargetHeight = origin.y - FlightHeightOffset;
        target->MaxTargetHeight = origin.y + FlightHeightOffset;
        target->BorderRadius = FlyZoneRadius;
        target->RadialMovement = true;
        // Needs the heights and radius set above, and must come before Initialize, which copies
        // the target's point.
        SearchBirdBasePosition(*target);

        const Ref<SceneObject> birdNode = BirdTemplate->Instantiate(group);
        birdNode->SetPosition(origin);
        birdNode->SetRotation(Quaternion(1, 0, 0, 0));
        const Ref<Bird> bird = birdNode->GetComponent<Bird>();
        // Set before Initialize, which takes the current speed from it.
        bird->DefaulFollowingSpeed = BirdSpeed;
        bird->Initialize(Chance().Range(0.0f, 60.0f), target, OnlyFly);
        _currentBirds.emplace_back(bird);
        _targets.emplace_back(target);
    }
}

// Moves the target to a new height, angle and radius as well as finding a landing place. The
// radius stays in the outer part of the circle: with a border of 10, between 4 and 10.
void BirdsSystem::SearchBirdBasePosition(OrbitalMovingTarget& target) const {
    target.HeightOfTargetFlight = Chance().Range(target.MinTargetHeight, target.MaxTargetHeight);
    target.LastSearchBaseTime = Time::Now();
    target.CurrentTargetAngleInsideCircle = Chance().Range(0.0f, 360.0f);
    target.CurrentRadiusToTarget = Chance().Range(0.4f * target.BorderRadius, target.BorderRadius);
    // Comes after the new height, which the call reads, and before the ray, which starts from this
    // point.
    target.Target =
        target.SetTargetPositionInsideCircle(target.CurrentTargetAngleInsideCircle, target.CurrentRadiusToTarget);
    target.SearchPlacePositionCooldown = Chance().Range(SearchPlaceCooldownMinTime, SearchPlaceCoolDownMaxTime);
    if (OnlyFly)
        return;
    if (RaycastPlaceSearch) {
        // A ray that meets nothing within 200 units leaves the earlier landing place and normal,
        // and the areas aren't tried instead.
        if (const std::optional<RaycastHit> hit = Physics::Raycast({target.Target, {0, -1, 0}}, LayerMask, 200)) {
            target.BasePosition = hit->Point;
            target.BaseNormal = hit->Normal;
        }
        return;
    }
    if (Areas.empty())
        return;
    const Ref<RectangleArea> area = Chance().Pick(Areas);
    target.BasePosition = area->GetRandomPointInArea();
    // Must follow GetRandomPointInArea, which computes the edges that the normal is taken from.
    target.BaseNormal = area->CalculatePointNormal();
}

void BirdsSystem::Update() {
    // With no birds made, the node switches itself off.
    if (_currentBirds.empty()) {
        Node()->SetActive(false);
        return;
    }
    const double now = Time::Now();
    for (size_t index = 0; index < _currentBirds.size(); ++index) {
        const Ref<OrbitalMovingTarget> target = _targets[index];
        const Ref<Bird> bird = _currentBirds[index];
        // Either may have been destroyed. The entry stays in its list, so the indexes still pair
        // targets with birds.
        if (!target || !bird)
            continue;
        // Copied before the renewal below, so a newly chosen point reaches the bird on the next
        // update.
        bird->FollowingOrbitalTargetPosition = target->Target;
        if (now - target->LastSearchBaseTime > target->SearchPlacePositionCooldown)
            SearchBirdBasePosition(*target);
    }
}

} // namespace TansyBrook
