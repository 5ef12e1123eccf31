// The track that makes a hero a puppet of a cutscene: its clips walk the hero along a path, stand it at a point to
// play an action, or hide it. The clips' poses blend by their weights into the hero's transform, and their
// animations play on the hero's animator in its graph mode (docs/heroes.md).
#pragma once

#include <optional>
#include <string>

#include "defs/heroes/hero_type.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "heroes/navigation/navigation_path.h"
#include "rooms/timeline/skipable_behaviour.h"
#include "rooms/timeline/timeline_clip_asset.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class HeroAnimator;
struct HeroClipPlayable;
class HeroControlMixer;

/// The object of the hero of that type, when it is in the scene.
Ref<SceneObject> FindHeroObject(HeroType type);

/// Bound to a hero's object; a track bound to nothing moves the hero of type `Hero`, when it is in the scene.
class HeroControlTrack final : public TimelineTrackAsset {
public:
    std::optional<HeroType> Hero;

    Ref<PlayableBehaviour> CreateMixer(PlayableGraph& graph, const Ref<Object>& owner, int inputCount) override;
    std::optional<TypeId> OutputType() const override;
    void CheckClip(const Engine::TimelineClip& clip) const override;
};

/// The pose the clips of a frame add up to.
struct HeroOrientation {
    Vector3 Position{0};
    /// All zero until a clip turns the hero.
    Quaternion Rotation{0, 0, 0, 0};
    bool IsDirty = false;
};

/// Every frame: each clip weighing in adds its pose, the sum goes into the hero's transform, and the hero's graph is
/// posed.
class HeroControlMixer final : public PlayableBehaviour {
public:
    /// The hero's object: the track's binding, else the hero of the track's type; none when there is neither.
    Ref<SceneObject> Hero(Object* output) const;

    const HeroControlTrack* Track = nullptr;
    Weak<HeroAnimator> heroAnimator;

private:
    void OnPlayableCreate(Playable& playable) override;
    void ProcessFrame(Playable& playable, const FrameData&, Object* output) override;

    Weak<PlayableDirector> _director;
};

/// The base of the hero clips. A skip that jumps past the clip leaves the hero as the clip's end leaves it.
class HeroControlBehaviour : public PlayableBehaviour, public ISkipable {
public:
    /// Adds the clip's pose at `weight` into `orientation`. `animator` is the hero's, when it has one.
    virtual void Apply(Playable& playable, float weight, HeroOrientation& orientation, SceneObject& hero,
                       HeroAnimator* animator);

    const Engine::TimelineClip* Clip() const override { return TimelineClip; }
    bool IsValid() const override { return Ref<PlayableDirector>(Director) && TimelineClip; }
    bool TrySkipForward(double toTime) override;

    /// Called by the clip asset: the clip, and the registration with the skip dispatcher.
    void InitializeTimelineClip(const Engine::TimelineClip* clip);

    Weak<PlayableDirector> Director;
    const Engine::TimelineClip* TimelineClip = nullptr;
    Weak<HeroControlMixer> Mixer;

protected:
    /// Where the clip's end leaves the hero, for a skip over it; the base leaves it as it is.
    virtual void ApplyEnd(SceneObject&) {}
    /// The clip's time over its length.
    float Progress(const Playable& playable) const;

    void OnPlayableCreate(Playable& playable) override;
};

/// A clip that plays an animation clip on the hero's graph while it runs. A pause inside the clip leaves the
/// animation playing by itself, and the clip takes it up from where it stands when the director plays on.
class AnimatedHeroControlBehaviour : public HeroControlBehaviour {
public:
    /// Seconds of the clip that may be left when it stops and still count as its end.
    static constexpr double EndTolerance = 1e-4;

    Ref<AnimationClip> _clip;
    double _animationSpeed = 1;
    bool IsInitialized = false;
    Weak<HeroAnimator> HeroAnimator;
    /// The clip's input of the hero's graph; -1 while detached.
    int ClipPort = -1;
    double _offset = 0;
    double _playableInitialTime = 0;

protected:
    /// The animation's part of Apply; throws when the hero has no animator or the graph no free input.
    void ApplyAnimation(Playable& playable, float weight, TansyBrook::HeroAnimator* animator);

    void OnBehaviourPlay(Playable& playable, const FrameData&) override;
    void OnBehaviourPause(Playable& playable, const FrameData& frame) override;
    void OnPlayableDestroy(Playable&) override { Detach(); }

private:
    void Attach(TansyBrook::HeroAnimator& animator);
    void Detach();
    HeroClipPlayable* ClipPlayable() const;
};

enum class PointSetupType { External = 0, Custom = 1 };

struct ActionHeroPositionData {
    Weak<SceneObject> Transform;
    Vector3 Offset{0};
    Quaternion Rotation{1, 0, 0, 0};
};

class ActionHeroBehaviour final : public AnimatedHeroControlBehaviour {
public:
    ActionHeroPositionData _positionData;
    bool _useNavMesh = true;
    float _rotation = 0;
    Engine::AnimationCurve _rotationCurve;

    void Apply(Playable& playable, float weight, HeroOrientation& orientation, SceneObject& hero,
               TansyBrook::HeroAnimator* animator) override;

private:
    void ApplyEnd(SceneObject& hero) override;
    /// Where the hero stands and how it faces at `progress` of the clip.
    void Target(float progress, Vector3& position, Quaternion& rotation) const;
};

/// Stands the hero at a point, snapped onto the navigation mesh unless told otherwise, and plays `Clip`, turning
/// the hero by `Rotation` degrees over the clip as `RotationCurve` shapes it.
class ActionHeroAsset final : public TimelineClipAsset<ActionHeroBehaviour> {
public:
    PointSetupType PointSetup = PointSetupType::External;
    ExposedReference Point;
    Vector3 PositionOffset{0};
    /// Yaw in degrees.
    float StartRotation = 0;
    NavigationPoint CustomPoint;
    bool UseNavmesh = true;
    Ref<AnimationClip> Clip;
    double AnimationSpeed = 1;
    float Rotation = 0;
    Engine::AnimationCurve RotationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    std::optional<std::string> Name() const override;
    double DefaultDuration() const override;
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Blending; }

protected:
    void Initialize(ActionHeroBehaviour& behaviour) override;
};

class MoveHeroBehaviour final : public AnimatedHeroControlBehaviour {
public:
    /// How far before a corner the hero starts to turn.
    static constexpr float RotationDistance = 0.5f;

    /// The clip's own path, which its asset holds for as long as the graph lives; else the scene's.
    INavigationPath* _ownPath = nullptr;
    Weak<NavigationPath> _scenePath;
    bool _lockRotationY = true;

    void Apply(Playable& playable, float weight, HeroOrientation& orientation, SceneObject& hero,
               TansyBrook::HeroAnimator* animator) override;

private:
    void ApplyEnd(SceneObject& hero) override;
    INavigationPath* Path() const;
};

enum class PathDataUsageType { ExternalPath = 0, CustomPath = 1 };

/// Walks the hero along a path over the clip's length, playing `Clip` (a walk) on the way.
class MoveHeroAsset final : public TimelineClipAsset<MoveHeroBehaviour> {
public:
    PathDataUsageType PathDataUsage = PathDataUsageType::CustomPath;
    ExposedReference Path;
    NavigationPathData PathData;
    Ref<AnimationClip> Clip;
    double AnimationSpeed = 1;
    /// Units a second, for the clip's length when the timeline gives none.
    float Speed = 1;
    bool LockRotationY = true;

    std::optional<std::string> Name() const override { return "Move"; }
    /// The path's length over Speed when the path is known without the scene: points of the clip's own without
    /// objects, joined straight. Else a second.
    double DefaultDuration() const override;
    Engine::ClipCaps Caps() const override { return Engine::ClipCaps::Blending; }

protected:
    void Initialize(MoveHeroBehaviour& behaviour) override;
};

class HideHeroBehaviour final : public HeroControlBehaviour {
public:
    Weak<SceneObject> go;
    bool moveToSpawnPoint = false;

    void Apply(Playable& playable, float weight, HeroOrientation& orientation, SceneObject& hero,
               TansyBrook::HeroAnimator* animator) override;

private:
    void ApplyEnd(SceneObject& hero) override;
    void OnBehaviourPause(Playable&, const FrameData&) override;
};

/// Hides the hero while the play head is inside the clip; with moveToSpawnPoint it also puts it off-stage, where
/// it stays.
class HideHeroAsset final : public TimelineClipAsset<HideHeroBehaviour> {
public:
    bool moveToSpawnPoint = false;

    std::optional<std::string> Name() const override { return "Hide"; }

protected:
    void Initialize(HideHeroBehaviour& behaviour) override;
};

} // namespace TansyBrook
