/*
 * Flies a rocket to its target along a spiral, keeping its nose on the path and its body spinning.
 * Fly picks a profile by distance, works out how far to turn around the take-off point, and
 * returns a tween whose callback computes each position afresh from the start point. The view
 * holds that tween and the id of the looping sound, so Destroy has to end both. Its Update
 * measures how far the node really moved and turns that speed into spin. Profiles give distances
 * in cells, and pixelSize converts them to the units of positions.
 */
#include "painting/rockets/rocket_flight.h"

#include "core/utils/math_utils.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

namespace {

using RocketMoveData = TargetRocketFlyAnimation::MoveData;
using RocketRadiusData = TargetRocketFlyAnimation::RadiusData;

constexpr float FullTurn = 360;
/// A shorter step, squared, gives no heading.
constexpr float ShortestStep = 0.00001f;

// Up gives 0, left 90 and right 270; x is negated because angles grow anticlockwise.
float HeadingOf(Vector2 direction) {
    return MathUtils::CorrectAngleTo_0_360(glm::degrees(std::atan2(-direction.x, direction.y)));
}

void TurnTowards(SceneObject& rocket, float heading, float limit) {
    const float current = rocket.LocalEulerAngles().z;
    // From 350 to 10 the raw difference is -340, which becomes 20, so the rocket takes the short
    // way across zero. The limit then caps the step.
    const float turn = std::clamp(MathUtils::CorrectAngleTo_m180_p180(heading - current), -limit, limit);
    rocket.SetLocalEulerAngles({0, 0, MathUtils::CorrectAngleTo_0_360(current + turn)});
}

} // namespace

DESCRIBE(RocketRadiusData) {
    FIELD(IsUsed);
    FIELD(RadiusCurve);
    FIELD(RadiusAdaptationCurve);
}

DESCRIBE(RocketMoveData) {
    FIELD(MaxPixelsRadiusRange);
    FIELD(FlyTimeRange);
    FIELD(XFlyCurve);
    FIELD(YFlyCurve);
    FIELD(RotationFlyCurve);
    FIELD(Radius);
    FIELD(AdditionalFlyRotations);
}

DESCRIBE(TargetRocketFlyAnimation) {
    FIELD(Moves);
    FIELD(MoveSpeedRange);
    FIELD(RotationSpeedRange);
    FIELD(MinimalRotationAngle);
    FIELD(MaxDeltaRotPerSecond);
    FIELD(UseClosestRotation);
    FIELD(RightFlyChance);
    FIELD(ZDepth);
}

DESCRIBE(TargetRocketBoostersConfig) {
    FIELD(FlyAnimation);
}

DESCRIBE(TargetRocketFlyView, Component) {
    FIELD(AnimationRoot);
}

float RocketMoveData::ComputeTime(float distance, float pixelSize) const {
    return MathUtils::LerpClamp(FlyTimeRange.Min, FlyTimeRange.Max, MaxPixelsRadiusRange.Min * pixelSize,
                                MaxPixelsRadiusRange.Max * pixelSize, distance);
}

float RocketMoveData::GetUsedRadius(float distance, float pixelSize) const {
    const float place = InverseLerp(MaxPixelsRadiusRange.Min, MaxPixelsRadiusRange.Max, distance / pixelSize);
    // Without a width of its own the spiral starts at the full distance, so LerpPos blends two
    // equal values and the adaptation curve has no effect.
    return Radius.IsUsed ? pixelSize * Radius.RadiusCurve.Evaluate(place) : distance;
}

Vector2 RocketMoveData::LerpPos(float distance, float usedRadius, float angle, float progress) const {
    const float radius = Lerp(usedRadius, distance, Radius.RadiusAdaptationCurve.Evaluate(progress));
    // The two axes are scaled apart, which bends the spiral. Both curves must end at 1, as must
    // the rotation curve, or the rocket stops off the target.
    const Vector2 reach(Clamp01(XFlyCurve.Evaluate(progress)), Clamp01(YFlyCurve.Evaluate(progress)));
    return Vector2(-std::sin(glm::radians(angle)), std::cos(glm::radians(angle))) * radius * reach;
}

const RocketMoveData& TargetRocketFlyAnimation::GetSuitable(float distance, float pixelSize) const {
    if (Moves.empty())
        throw std::logic_error("The rockets have no flight profile");
    // The search leaves out the last profile, so finding nothing yields that one and not end().
    // Where ranges overlap, the order of Moves decides.
    return *std::find_if(Moves.begin(), Moves.end() - 1, [&](const MoveData& move) {
        return move.MaxPixelsRadiusRange.Contains(distance / pixelSize);
    });
}

// Agrees with the duration of Fly only while the rocket stands where it will take off, since both
// measure from its current position.
float TargetRocketFlyAnimation::GetFlyTime(Vector2 target, float pixelSize, const SceneObject& rocket) const {
    const float distance = glm::distance(target, Vector2(rocket.Position()));
    return GetSuitable(distance, pixelSize).ComputeTime(distance, pixelSize);
}

float TargetRocketFlyAnimation::GetRotationSpeed(float speed) const {
    return MathUtils::LerpClamp(RotationSpeedRange.Min, RotationSpeedRange.Max, MoveSpeedRange.Min, MoveSpeedRange.Max,
                                speed);
}

Tweener TargetRocketFlyAnimation::Fly(Vector2 target, float pixelSize, const Ref<SceneObject>& rocket) const {
    const Vector3 start = rocket->Position();
    const float distance = glm::distance(target, Vector2(start));
    const MoveData& move = GetSuitable(distance, pixelSize);

    const float startAngle = MathUtils::CorrectAngleTo_0_360(rocket->LocalEulerAngles().z);
    float sweep = HeadingOf(target - Vector2(start)) - startAngle;
    // Say the minimum is 180, there are no extra turns and the target lies 90 anticlockwise. That
    // is too short a way, so the rocket goes clockwise, and the last step makes the sweep 90 - 360
    // = -270. Whole turns change the way round but not the final angle, so the spiral still ends
    // in the target's direction.
    const bool isClockwise =
        UseClosestRotation ? std::abs(sweep) < MinimalRotationAngle : Random::Shared().Value() >= RightFlyChance;
    const float turn = isClockwise ? -FullTurn : FullTurn;
    sweep += turn * move.AdditionalFlyRotations;
    if (std::abs(sweep) < MinimalRotationAngle)
        sweep += turn;

    // The callback copies the profile and the turn rate, so a running flight reads nothing from
    // this object. It holds the node weakly, so the callback does not own the rocket.
    return Tweener(rocket, move.ComputeTime(distance, pixelSize),
                   [=, node = Weak(rocket), usedRadius = move.GetUsedRadius(distance, pixelSize),
                    turnRate = MaxDeltaRotPerSecond, previous = Vector2(0)](float progress) mutable {
                       const float angle = startAngle + sweep * Clamp01(move.RotationFlyCurve.Evaluate(progress));
                       const Vector2 offset = move.LerpPos(distance, usedRadius, angle, progress);
                       node->SetPosition(start + Vector3(offset, 0));
                       // The previous offset moves on only with a step that counts, so tiny steps
                       // add up until they give a heading. The limit of 0.00001 is squared, which
                       // means a step of about 0.003.
                       if (const Vector2 step = offset - previous; glm::dot(step, step) > ShortestStep) {
                           TurnTowards(*node, HeadingOf(step), turnRate * Time::Delta());
                           previous = offset;
                       }
                   });
}

void TargetRocketFlyView::Fly(const Ref<TargetRocketBoostersConfig>& config, float pixelSize, Vector2 target) {
    // A set config doubles as the mark that this rocket has already flown.
    if (_config)
        throw std::logic_error("unsupported to move again");
    _config = config;
    _flight = config->FlyAnimation.Fly(target, pixelSize, Node());
    // Without this the first Update would measure a jump from zero.
    _previousPosition = Node()->LocalPosition();
    SoundEngine::PostEvent(SoundIds::EVENTS::CORE_ROCKET_LAUNCH, Node());
    _flyingSound = SoundEngine::PostEvent(SoundIds::EVENTS::CORE_ROCKET_FLYING_LOOP, Node());
}

void TargetRocketFlyView::SetPaused(bool isPaused) {
    if (isPaused)
        _flight.Pause();
    else
        _flight.Play();
}

void TargetRocketFlyView::Destroy() {
    // The tween ends first, so that its callback does not move a node that is being destroyed.
    _flight.Kill();
    Node()->Destroy();
    SoundEngine::StopPlayingId(_flyingSound);
}

void TargetRocketFlyView::Update() {
    if (!_config || Time::Delta() <= 0)
        return;
    const Vector3 position = Node()->LocalPosition();
    // A paused flight leaves the position alone, so the speed is 0 and the spin falls to the low
    // end of its range, provided that MoveSpeedRange does not start below 0.
    const float speed = glm::distance(std::exchange(_previousPosition, position), position) / Time::Delta();
    const float spin = _config->FlyAnimation.GetRotationSpeed(speed) * Time::Delta();
    AnimationRoot->SetLocalEulerAngles(AnimationRoot->LocalEulerAngles() + Vector3(0, spin, 0));
}

} // namespace TansyBrook
