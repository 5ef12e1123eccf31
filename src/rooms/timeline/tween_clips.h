// Clips that move, turn and scale objects of a cutscene along curves, or hand its progress to components that follow
// it (docs/cutscenes.md).
#pragma once

#include <string>
#include <vector>

#include "engine/animation/min_max_curve.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// A component that a tweenable clip drives: it hears the clip's progress, from 0 at its start to 1 at its end.
class ITweenable : public virtual Object {
public:
    virtual void ProgressChanged(float progress) = 0;
};

class TweenControlTrack final : public TimelineTrackAsset {
public:
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

/// The base of the tween clips: they hold after their end and last a second unless told otherwise.
template <class T>
class TweenClipAsset : public TimelineClipAsset<T> {
public:
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Extrapolation; }
};

class MoveTransformBehaviour final : public PlayableBehaviour {
public:
    /// Across the line from `from` to `to` in the plane of the screen; zero for a line along the screen's up.
    static Vector3 OffsetDirection(Vector3 from, Vector3 to);

    Weak<SceneObject> Target;
    Weak<SceneObject> From;
    Weak<SceneObject> To;
    Engine::AnimationCurve Curve;
    float MinOffset = 0;
    float MaxOffset = 0;
    Engine::MinMaxCurve OffsetCurve;
    float Offset = 0;
    Vector3 OffsetDir{0};
    float CurveLerpFactor = 1;
    bool UseRandomLerpFactor = true;
    const Engine::TimelineClip* TimelineClip = nullptr;

private:
    void OnBehaviourPlay(Playable&, const FrameData&) override;
    void ProcessFrame(Playable& playable, const FrameData&, Object*) override;
};

/// Moves Target from one object to another, both followed as they move, with an offset across the way that the
/// offset curve shapes, so that a curve that rises and falls bends the way into an arc. An anchor left out is the
/// tween target of its id.
class MoveTransformAsset final : public TweenClipAsset<MoveTransformBehaviour> {
public:
    ExposedReference Target;
    ExposedReference From;
    std::string FromId;
    ExposedReference To;
    std::string ToId;
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::MinMaxCurve OffsetCurve;
    float MinOffset = 50;
    float MaxOffset = 500;
    bool UseRandomLerpFactor = true;

protected:
    void Initialize(MoveTransformBehaviour& behaviour) override;
};

class RotateTransformBehaviour final : public PlayableBehaviour {
public:
    Weak<SceneObject> Target;
    Weak<SceneObject> RotateFromTarget;
    Weak<SceneObject> RotateToTarget;
    Vector3 Axis{0, 0, 1};
    Engine::MinMaxCurve Rotation;
    const Engine::TimelineClip* TimelineClip = nullptr;
    float randomCurveLerpFactor = 0;

private:
    void OnBehaviourPlay(Playable&, const FrameData&) override;
    void ProcessFrame(Playable& playable, const FrameData&, Object*) override;
};

/// Turns Target from the local rotation of one object, turned further by the rotation curve about Axis, to that of
/// another; an object left out stands for no rotation.
class RotateTransformAsset final : public TweenClipAsset<RotateTransformBehaviour> {
public:
    ExposedReference Target;
    ExposedReference RotateFromTarget;
    ExposedReference RotateToTarget;
    Vector3 Axis{0, 0, 1};
    /// In degrees.
    Engine::MinMaxCurve Rotation;

protected:
    void Initialize(RotateTransformBehaviour& behaviour) override;
};

class ScaleTransformBehaviour final : public PlayableBehaviour {
public:
    Weak<SceneObject> Target;
    Vector3 From{1};
    Vector3 To{1};
    Weak<SceneObject> ScaleFromTarget;
    Weak<SceneObject> ScaleToTarget;
    Engine::AnimationCurve Curve;
    const Engine::TimelineClip* TimelineClip = nullptr;

private:
    void ProcessFrame(Playable& playable, const FrameData&, Object*) override;
};

/// Scales Target from From to To; where an object is given, its local scale is multiplied by the vector.
class ScaleTransformAsset final : public TweenClipAsset<ScaleTransformBehaviour> {
public:
    ExposedReference Target;
    Vector3 From{1};
    Vector3 To{1};
    ExposedReference ScaleFromTarget;
    ExposedReference ScaleToTarget;
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

protected:
    void Initialize(ScaleTransformBehaviour& behaviour) override;
};

class TweenableBehaviour final : public PlayableBehaviour {
public:
    Weak<SceneObject> Target;
    const Engine::TimelineClip* TimelineClip = nullptr;
    /// Found on the first frame with a target, in the target and below it.
    std::vector<Weak<ITweenable>> tweenables;

private:
    void ProcessFrame(Playable& playable, const FrameData&, Object*) override;

    bool _isCollected = false;
};

/// Hands the clip's progress to every ITweenable in Target and below it, from the clip's second frame on.
class TweenableBehaviourAsset final : public TweenClipAsset<TweenableBehaviour> {
public:
    ExposedReference Target;

protected:
    void Initialize(TweenableBehaviour& behaviour) override;
};

/// The clip's own time over its length: 0 at its start, 1 at its end, more when held after it.
float ClipProgress(const Playable& playable);

} // namespace TansyBrook
