/*
 * Animates scene objects from the progress of timeline clips. Each asset's Initialize resolves its
 * references through the Resolver, which CreatePlayable sets beforehand, and copies its settings
 * into a new behaviour. From then on the behaviour's ProcessFrame computes the pose from
 * ClipProgress and writes it to the target. Scene objects are held weakly and looked up again on
 * each frame, so a frame without its target changes nothing. Move and rotate draw their random
 * values in OnBehaviourPlay, which keeps them steady from frame to frame.
 */
#include "rooms/timeline/tween_clips.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"
#include "ui/flow/tween_target.h"

namespace TansyBrook {
namespace {

constexpr float Tiny = 1e-5f;

// Vectors no longer than Tiny give zero, which avoids dividing by a length near zero and lets
// callers test for "no direction".
Vector3 NormalizedOrZero(Vector3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector3(0);
}

Ref<SceneObject> ResolveNode(const ExposedReference& reference, const IExposedPropertyTable* resolver) {
    return reference.Resolve<SceneObject>(resolver);
}

/// The object the reference names, else the tween target of the id.
Ref<SceneObject> ResolveAnchor(const ExposedReference& reference, const std::string& id,
                               const IExposedPropertyTable* resolver) {
    const Ref<SceneObject> node = ResolveNode(reference, resolver);
    return node ? node : TweenTarget::Get(id);
}

} // namespace

DESCRIBE(TweenControlTrack, TimelineTrackAsset) {}

DESCRIBE(MoveTransformBehaviour, PlayableBehaviour) {}
DESCRIBE(RotateTransformBehaviour, PlayableBehaviour) {}
DESCRIBE(ScaleTransformBehaviour, PlayableBehaviour) {}
DESCRIBE(TweenableBehaviour, PlayableBehaviour) {}

DESCRIBE(MoveTransformAsset, PlayableAsset) {
    FIELD(Target);
    FIELD(From);
    FIELD(FromId);
    FIELD(To);
    FIELD(ToId);
    FIELD(Curve);
    FIELD(OffsetCurve);
    FIELD(MinOffset);
    FIELD(MaxOffset);
    FIELD(UseRandomLerpFactor);
}

DESCRIBE(RotateTransformAsset, PlayableAsset) {
    FIELD(Target);
    FIELD(RotateFromTarget);
    FIELD(RotateToTarget);
    FIELD(Axis);
    FIELD(Rotation);
}

DESCRIBE(ScaleTransformAsset, PlayableAsset) {
    FIELD(Target);
    FIELD(From);
    FIELD(To);
    FIELD(ScaleFromTarget);
    FIELD(ScaleToTarget);
    FIELD(Curve);
}

DESCRIBE(TweenableBehaviourAsset, PlayableAsset) {
    FIELD(Target);
}

// A clip of 2 seconds gives 0.25 at 0.5 seconds and 1.5 when held to 3 seconds. A duration of zero
// counts as complete, which also avoids the division.
float ClipProgress(const Playable& playable) {
    return playable.Duration() > 0 ? static_cast<float>(playable.Time() / playable.Duration()) : 1.f;
}

void TweenControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    // A new kind of tween clip asset has to be added to this condition, or the track rejects it.
    if (!clip.Asset.Is<MoveTransformAsset>() && !clip.Asset.Is<RotateTransformAsset>() &&
        !clip.Asset.Is<ScaleTransformAsset>() && !clip.Asset.Is<TweenableBehaviourAsset>())
        throw std::invalid_argument("The tween track '" + Name +
                                    "' takes only move, rotate, scale and tweenable clips");
}

void MoveTransformAsset::Initialize(MoveTransformBehaviour& behaviour) {
    behaviour.Target = ResolveNode(Target, Resolver);
    behaviour.From = ResolveAnchor(From, FromId, Resolver);
    behaviour.To = ResolveAnchor(To, ToId, Resolver);
    behaviour.Curve = Curve;
    behaviour.MinOffset = MinOffset;
    behaviour.MaxOffset = MaxOffset;
    behaviour.OffsetCurve = OffsetCurve;
    behaviour.UseRandomLerpFactor = UseRandomLerpFactor;
    // ProcessClips supplies this pointer, so it is null if that has not run for the asset.
    behaviour.TimelineClip = TimelineClip();
}

// Going right, way is (1,0,0), the cross product is (0,-1,0) and the dot is 1; going left, the
// cross product and the dot both change sign, so the result is (0,-1,0) again. The outer
// normalization removes the scaling that the dot brings to slanted ways. A vertical way has a dot
// of 0 and so gets no offset.
Vector3 MoveTransformBehaviour::OffsetDirection(Vector3 from, Vector3 to) {
    const Vector3 way = NormalizedOrZero(to - from);
    // The factor turns the perpendicular so that it points down the screen whichever way the move goes.
    return NormalizedOrZero(glm::dot(way, Vector3(1, 0, 0)) * glm::cross(way, Vector3(0, 0, 1)));
}

void MoveTransformBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    const Ref<SceneObject> from = From;
    const Ref<SceneObject> to = To;
    // The direction is fixed here from where the anchors stand at the start of play, although
    // ProcessFrame goes on following them.
    OffsetDir = from && to ? OffsetDirection(from->Position(), to->Position()) : Vector3(0);
    Offset = Random::Shared().Range(MinOffset, MaxOffset);
    CurveLerpFactor = UseRandomLerpFactor ? Random::Shared().Value() : 1.f;
}

void MoveTransformBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object*) {
    const Ref<SceneObject> target = Target;
    const Ref<SceneObject> from = From;
    const Ref<SceneObject> to = To;
    if (!target || !from || !to)
        return;
    const float t = ClipProgress(playable);
    const Vector3 start = from->Position();
    // Setting the position afresh wipes out the previous frame's offset, so the offset added next
    // does not pile up. From x 0 to 100 with a linear curve, t 0.25 gives x 25; an Offset of 200
    // with an offset curve value of 0.5 then shifts the local position by 100 along OffsetDir.
    target->SetPosition(start + (to->Position() - start) * Curve.Evaluate(t));
    target->SetLocalPosition(target->LocalPosition() + OffsetDir * Offset * OffsetCurve.Evaluate(t, CurveLerpFactor));
}

void RotateTransformAsset::Initialize(RotateTransformBehaviour& behaviour) {
    behaviour.Target = ResolveNode(Target, Resolver);
    behaviour.RotateFromTarget = ResolveNode(RotateFromTarget, Resolver);
    behaviour.RotateToTarget = ResolveNode(RotateToTarget, Resolver);
    behaviour.Axis = Axis;
    behaviour.Rotation = Rotation;
    behaviour.TimelineClip = TimelineClip();
}

void RotateTransformBehaviour::OnBehaviourPlay(Playable&, const FrameData&) {
    randomCurveLerpFactor = Random::Shared().Value();
}

void RotateTransformBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object*) {
    const Ref<SceneObject> target = Target;
    if (!target)
        return;
    const Ref<SceneObject> fromNode = RotateFromTarget;
    const Ref<SceneObject> toNode = RotateToTarget;
    const Quaternion from = fromNode ? fromNode->LocalRotation() : Quaternion(1, 0, 0, 0);
    const Quaternion to = toNode ? toNode->LocalRotation() : Quaternion(1, 0, 0, 0);
    const float t = ClipProgress(playable);
    const Vector3 axis = NormalizedOrZero(Axis);
    // angleAxis expects a unit axis, so a zero Axis is turned into the identity rotation instead.
    const Quaternion turn = axis == Vector3(0)
                                ? Quaternion(1, 0, 0, 0)
                                : glm::angleAxis(glm::radians(Rotation.Evaluate(t, randomCurveLerpFactor)), axis);
    // The extra turn belongs to the start rotation and fades as t grows: with no objects given and
    // a constant 90 degrees, the target stands at 45 at t 0.5 and at 0 at the end. Clamping keeps
    // a held clip at the end rotation.
    target->SetLocalRotation(glm::slerp(from * turn, to, Clamp01(t)));
}

void ScaleTransformAsset::Initialize(ScaleTransformBehaviour& behaviour) {
    behaviour.Target = ResolveNode(Target, Resolver);
    behaviour.From = From;
    behaviour.To = To;
    behaviour.ScaleFromTarget = ResolveNode(ScaleFromTarget, Resolver);
    behaviour.ScaleToTarget = ResolveNode(ScaleToTarget, Resolver);
    behaviour.Curve = Curve;
    behaviour.TimelineClip = TimelineClip();
}

void ScaleTransformBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object*) {
    const Ref<SceneObject> target = Target;
    if (!target)
        return;
    const Ref<SceneObject> fromNode = ScaleFromTarget;
    const Ref<SceneObject> toNode = ScaleToTarget;
    // The product is taken per axis: an object scaled 2 with From 1.5 starts at 3. If the end
    // scale is 1, a curve value of 0.5 gives 2. Curve values outside 0 to 1 go past either end.
    const Vector3 from = fromNode ? fromNode->LocalScale() * From : From;
    const Vector3 to = toNode ? toNode->LocalScale() * To : To;
    target->SetLocalScale(from + (to - from) * Curve.Evaluate(ClipProgress(playable)));
}

void TweenableBehaviourAsset::Initialize(TweenableBehaviour& behaviour) {
    behaviour.Target = ResolveNode(Target, Resolver);
    behaviour.TimelineClip = TimelineClip();
}

void TweenableBehaviour::ProcessFrame(Playable& playable, const FrameData&, Object*) {
    const Ref<SceneObject> target = Target;
    if (!target)
        return;
    // The first frame with a target only gathers the components and reports no progress. The list
    // is not built again, so components added later are not driven.
    if (!std::exchange(_isCollected, true)) {
        for (const Ref<ITweenable>& tweenable : target->GetComponentsInChildren<ITweenable>(true))
            tweenables.emplace_back(tweenable);
        return;
    }
    const float progress = ClipProgress(playable);
    for (const Weak<ITweenable>& tweenable : tweenables)
        if (const Ref<ITweenable> alive = tweenable)
            alive->ProgressChanged(progress);
}

} // namespace TansyBrook
