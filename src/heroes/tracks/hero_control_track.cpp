/*
 * Poses a hero from the weighted clips of a cutscene track. Each asset's Initialize copies its
 * settings into a behaviour; every frame the mixer hands one HeroOrientation to the clips that
 * weigh in, then writes the result to the hero once. Animation runs beside that: an animated clip
 * attaches itself to the hero's graph on its first weighted frame and detaches when it stops or is
 * destroyed. ApplyEnd is a second way to the transform, past the mixer and its weights, for clips
 * that are skipped or have run out. Director, mixer and animator are held weakly, so their users
 * take a Ref and check it first.
 */
#include "heroes/tracks/hero_control_track.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/service_locator.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"
#include "heroes/ai/hero_facing.h"
#include "heroes/animation/hero_animator.h"
#include "heroes/controller/heroes_controller.h"
#include "heroes/view/hero_view.h"
#include "rooms/timeline/skip_control.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr Vector3 Up{0, 1, 0};
/// How far from the mesh an action's point is still moved onto it.
constexpr float NavMeshSnapDistance = 999;

Quaternion Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Up);
}

// For unit quaternions 0.9999 lets through a difference of about 1.6 degrees. The all-zero start
// value gives a dot of 0 and so equals nothing.
bool NearlyEquals(Quaternion a, Quaternion b) {
    return glm::dot(a, b) >= 0.9999f;
}

/// The normalised blend from `from` towards `to`, the short way round.
Quaternion Blend(Quaternion from, Quaternion to, float weight) {
    // A quaternion and its negative are the same rotation; without the flip the blend would swing
    // the long way round.
    if (glm::dot(from, to) < 0)
        to = -to;
    // From the all-zero start the blend is just `weight * to`, which normalises back to `to`: the
    // first clip of a frame sets the facing in full even at weight 0.3.
    const Quaternion blended = LerpUnclamped(from, to, weight);
    return glm::dot(blended, blended) > 0 ? glm::normalize(blended) : to;
}

bool IsZero(Quaternion rotation) {
    return rotation.w == 0 && rotation.x == 0 && rotation.y == 0 && rotation.z == 0;
}

/// The heroes are paper puppets, which would show their edge turned about the vertical: a pose's turn decides which
/// way the puppet faces, as the heroes' own walks do, and the hero stays square to the picture.
void Turn(SceneObject& hero, Quaternion rotation) {
    // The facing is taken from the whole rotation before the next line strips the yaw out of it.
    // Yaw(90) looks along (1, 0, 0) and leaves no rotation at all; pitch and roll would stay on
    // the object.
    HeroFacing::FaceAlong(hero, rotation * Vector3(0, 0, 1));
    hero.SetRotation(glm::normalize(glm::inverse(Yaw(EulerFromRotation(rotation).y)) * rotation));
}

} // namespace

DESCRIBE_ENUM(PointSetupType, External, Custom);
DESCRIBE_ENUM(PathDataUsageType, ExternalPath, CustomPath);

DESCRIBE(HeroControlTrack, TimelineTrackAsset) {
    FIELD(Hero);
}

// The behaviours list no fields: theirs are filled by the assets' Initialize and while the graph
// runs.
DESCRIBE(HeroControlMixer, PlayableBehaviour) {}
DESCRIBE(HeroControlBehaviour, PlayableBehaviour) {}
DESCRIBE(AnimatedHeroControlBehaviour, HeroControlBehaviour) {
    ABSTRACT();
}
DESCRIBE(ActionHeroBehaviour, AnimatedHeroControlBehaviour) {}
DESCRIBE(MoveHeroBehaviour, AnimatedHeroControlBehaviour) {}
DESCRIBE(HideHeroBehaviour, HeroControlBehaviour) {}

DESCRIBE(ActionHeroAsset, PlayableAsset) {
    FIELD(PointSetup);
    FIELD(Point);
    FIELD(PositionOffset);
    FIELD(StartRotation);
    FIELD(CustomPoint);
    FIELD(UseNavmesh);
    FIELD(Clip);
    FIELD(AnimationSpeed);
    FIELD(Rotation);
    FIELD(RotationCurve);
}

DESCRIBE(MoveHeroAsset, PlayableAsset) {
    FIELD(PathDataUsage);
    FIELD(Path);
    FIELD(PathData);
    FIELD(Clip);
    FIELD(AnimationSpeed);
    FIELD(Speed);
    FIELD(LockRotationY);
}

DESCRIBE(HideHeroAsset, PlayableAsset) {
    FIELD(moveToSpawnPoint);
}

// Null when there is no HeroesController or it has no view for the type; callers take that as
// nothing to do.
Ref<SceneObject> FindHeroObject(HeroType type) {
    const auto heroes = ServiceLocatorHack::TryResolve<HeroesController>();
    const Ref<HeroView> view = heroes ? heroes->FindHero(type) : nullptr;
    return view ? view->Node() : nullptr;
}

Ref<PlayableBehaviour> HeroControlTrack::CreateMixer(PlayableGraph&, const Ref<Object>&, int) {
    const auto mixer = New<HeroControlMixer>();
    // A plain pointer, read again whenever the hero is looked up: the track has to outlive the
    // mixer.
    mixer->Track = this;
    return mixer;
}

std::optional<TypeId> HeroControlTrack::OutputType() const {
    return TypeId::Of<SceneObject>();
}

void HeroControlTrack::CheckClip(const Engine::TimelineClip& clip) const {
    TrackAsset::CheckClip(clip);
    // The mixer passes over an input that is no HeroControlBehaviour, so a foreign clip would
    // otherwise do nothing without a word.
    if (!clip.Asset.Is<ActionHeroAsset>() && !clip.Asset.Is<MoveHeroAsset>() && !clip.Asset.Is<HideHeroAsset>())
        throw std::invalid_argument("The hero track '" + Name + "' takes only action, move and hide clips");
}

void HeroControlMixer::OnPlayableCreate(Playable& playable) {
    _director = Ref<PlayableDirector>(&playable.Graph().Director());
    // Clips need the way back to the mixer to find the hero when they are skipped or paused, as
    // neither call hands them one.
    for (int input = 0; input < playable.InputCount(); ++input)
        if (const auto clip = playable.GetInput(input).GetBehaviour<HeroControlBehaviour>())
            clip->Mixer = Ref<HeroControlMixer>(this);
}

Ref<SceneObject> HeroControlMixer::Hero(Object* output) const {
    if (const auto bound = dynamic_cast<SceneObject*>(output))
        return Ref<SceneObject>(bound);
    // Clips ask with a null output from outside a frame, so the binding is read from the director
    // instead. A binding found there ends the search; the track's hero type counts only without
    // one.
    if (!output && Track) {
        if (const Ref<PlayableDirector> director = _director)
            if (const Ref<Object> binding = director->GetGenericBinding(Track))
                return binding.As<SceneObject>();
    }
    return Track && Track->Hero ? FindHeroObject(*Track->Hero) : nullptr;
}

void HeroControlMixer::ProcessFrame(Playable& playable, const FrameData&, Object* output) {
    const Ref<SceneObject> hero = Hero(output);
    if (!hero)
        return;
    const Ref<HeroAnimator> animator = hero->GetComponent<HeroAnimator>();
    heroAnimator = animator;
    // Starts afresh each frame. Positions are summed and not divided by the total, so the weights
    // should add up to 1: x = 0 at 0.25 and x = 4 at 0.75 give x = 3.
    HeroOrientation orientation;
    for (int input = 0; input < playable.InputCount(); ++input) {
        const float weight = playable.GetInputWeight(input);
        // The smallest float above zero: only zero and negative weights are passed over, and a
        // clip at 0.001 still poses the hero and attaches its animation.
        if (weight < std::numeric_limits<float>::denorm_min())
            continue;
        Playable& clip = playable.GetInput(input);
        if (const auto behaviour = clip.GetBehaviour<HeroControlBehaviour>())
            behaviour->Apply(clip, weight, orientation, *hero, animator.Get());
    }
    // Stays false when no clip gave a pose, as in a gap between clips or for a move clip without a
    // path; the hero then keeps its place.
    if (orientation.IsDirty) {
        hero->SetPosition(orientation.Position);
        // Only a hide clip marked it: the hero keeps facing as it did.
        if (!IsZero(orientation.Rotation))
            Turn(*hero, orientation.Rotation);
    }
    // Comes after the loop, once every clip has set its weight and time. The mode is read only now
    // because a clip may have switched it while attaching.
    if (animator && animator->Mode() == HeroAnimatorMode::Graph)
        animator->Evaluate();
}

void HeroControlBehaviour::Apply(Playable&, float, HeroOrientation&, SceneObject&, HeroAnimator*) {}

void HeroControlBehaviour::OnPlayableCreate(Playable& playable) {
    Director = Ref<PlayableDirector>(&playable.Graph().Director());
}

// The clip is kept as a plain pointer and has to outlive the behaviour. Without a dispatcher the
// clip still plays, it is just not registered for skips.
void HeroControlBehaviour::InitializeTimelineClip(const Engine::TimelineClip* clip) {
    TimelineClip = clip;
    if (const auto dispatcher = ServiceLocatorHack::TryResolve<SkipTrackDispatcher>())
        dispatcher->Register(*this, Ref<Object>(this));
}

// For a clip from 2 to 5 s: a skip to 4 returns false and leaves the hero alone, a skip to 5 puts
// it at the clip's end, and with the director already at 6 the answer is true with nothing
// applied. A hero that can't be found still counts as skipped.
bool HeroControlBehaviour::TrySkipForward(double toTime) {
    const Ref<PlayableDirector> director = Director;
    if (!director || !TimelineClip)
        return false;
    if (director->Time() > TimelineClip->End())
        return true;
    // The skip lands inside the clip, which poses the hero there itself.
    if (TimelineClip->End() > toTime)
        return false;
    const Ref<HeroControlMixer> mixer = Mixer;
    if (const Ref<SceneObject> hero = mixer ? mixer->Hero(nullptr) : nullptr)
        ApplyEnd(*hero);
    return true;
}

float HeroControlBehaviour::Progress(const Playable& playable) const {
    // A clip without length counts as finished, which gives its end pose and avoids dividing by
    // zero.
    return playable.Duration() > 0 ? static_cast<float>(playable.Time() / playable.Duration()) : 1.f;
}

void AnimatedHeroControlBehaviour::Attach(TansyBrook::HeroAnimator& animator) {
    // Graph mode comes first, since the index kept below is an input of that graph. Overlapping
    // clips on one hero each attach here and hold an input of their own.
    if (animator.Mode() != HeroAnimatorMode::Graph)
        animator.SetMode(HeroAnimatorMode::Graph);
    const TansyBrook::HeroAnimator::AttachedClip attached = animator.AttachClip(_clip, _animationSpeed);
    HeroAnimator = Ref<TansyBrook::HeroAnimator>(&animator);
    ClipPort = attached.Index;
    IsInitialized = true;
}

void AnimatedHeroControlBehaviour::Detach() {
    const Ref<TansyBrook::HeroAnimator> animator = HeroAnimator;
    // The port is checked before it is cast to an index, and the mode before the graph is touched.
    // A second call finds the port at -1 and does nothing, so pause and destroy may both come
    // here.
    if (animator && ClipPort >= 0 && animator->Mode() == HeroAnimatorMode::Graph &&
        animator->Graph().Inputs[static_cast<size_t>(ClipPort)])
        animator->DetachClip(ClipPort);
    // Reset even when the animator is gone or has changed mode, so that the next weighted frame
    // attaches anew.
    ClipPort = -1;
    IsInitialized = false;
}

// Points into the graph's own input, so callers use it at once and don't keep it.
HeroClipPlayable* AnimatedHeroControlBehaviour::ClipPlayable() const {
    const Ref<TansyBrook::HeroAnimator> animator = HeroAnimator;
    if (!animator || ClipPort < 0 || animator->Mode() != HeroAnimatorMode::Graph)
        return nullptr;
    std::optional<HeroClipPlayable>& input = animator->Graph().Inputs[static_cast<size_t>(ClipPort)];
    return input ? &*input : nullptr;
}

void AnimatedHeroControlBehaviour::ApplyAnimation(Playable& playable, float weight,
                                                  TansyBrook::HeroAnimator* animator) {
    if (!animator)
        throw std::logic_error("The hero has no HeroAnimator to play '" + (_clip ? _clip->ToString() : "") + "' on.");
    // Attached on the first weighted frame, as OnBehaviourPlay is not handed the hero's animator.
    if (!IsInitialized)
        Attach(*animator);
    // IsInitialized only tells that the clip was attached once; that the animator has since
    // dropped it shows in this throw. It is tried once more with the new port, and a second
    // failure goes up to the caller.
    try {
        animator->SetWeight(ClipPort, weight);
    } catch (const std::logic_error&) {
        // The animator went back to its state machine in the meantime.
        Attach(*animator);
        animator->SetWeight(ClipPort, weight);
    }
    // At speed 2 the clip stands at 3 s when the playable is at 1.5. If it ran on to 4 s by itself
    // during a pause there, the playable's 2 s give 4 + 0.5 * 2 = 5.
    if (HeroClipPlayable* clip = ClipPlayable())
        clip->Time = _offset + (playable.Time() - _playableInitialTime) * _animationSpeed;
}

void AnimatedHeroControlBehaviour::OnBehaviourPlay(Playable& playable, const FrameData&) {
    // On the first play nothing is attached yet: offset and initial time stay 0, and the animation
    // is timed from the playable's own zero.
    if (!IsInitialized)
        return;
    // Played on after a pause in which the animation went on by itself: it continues from where it stands.
    _playableInitialTime = playable.Time();
    if (const HeroClipPlayable* clip = ClipPlayable())
        _offset = clip->Time;
}

void AnimatedHeroControlBehaviour::OnBehaviourPause(Playable& playable, const FrameData& frame) {
    const Ref<TansyBrook::HeroAnimator> animator = HeroAnimator;
    if (!IsInitialized || !animator)
        return;
    const bool isGraph = animator->Mode() == HeroAnimatorMode::Graph;
    // The director stands still: the hero's animation goes on by itself meanwhile.
    if (isGraph && frame.EffectivePlayState == Engine::PlayState::Paused)
        animator->Autoplay();
    // Tested after Autoplay, which the line above may just have called. Paused at 3 of 5 s the
    // clip stays attached for OnBehaviourPlay to take up; with 0.00005 s left it counts as ended
    // and detaches.
    if (isGraph && animator->IsAutoplaying() && playable.Duration() - playable.Time() > EndTolerance)
        return;
    Detach();
    // The last frame falls short of the clip's end: the hero is put there, before any later clip poses it.
    const Ref<PlayableDirector> director = Director;
    const Ref<HeroControlMixer> mixer = Mixer;
    // A clip stopped before its end fails this test and leaves the hero in the last blended pose.
    if (director && mixer && TimelineClip && director->Time() >= TimelineClip->End())
        if (const Ref<SceneObject> hero = mixer->Hero(nullptr))
            ApplyEnd(*hero);
}

std::optional<std::string> ActionHeroAsset::Name() const {
    return Clip ? Clip->ToString() : "Action";
}

double ActionHeroAsset::DefaultDuration() const {
    return Clip ? Clip->Length() : PlayableAsset::DefaultDuration();
}

void ActionHeroAsset::Initialize(ActionHeroBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour._clip = Clip;
    behaviour._animationSpeed = AnimationSpeed;
    if (PointSetup == PointSetupType::Custom) {
        // Cache is given the Resolver and GetData is not, so it has to run first.
        CustomPoint.Cache(Resolver);
        const NavigationPoint::Data point = CustomPoint.GetData();
        behaviour._positionData = {point.Transform, point.Offset, Yaw(point.Rotation)};
    } else {
        // Both setups end in the same data. The point is held as an object and not as a position,
        // so Target follows it when it moves.
        behaviour._positionData = {Point.Resolve<SceneObject>(Resolver), PositionOffset, Yaw(StartRotation)};
    }
    behaviour._useNavMesh = UseNavmesh;
    behaviour._rotation = Rotation;
    behaviour._rotationCurve = RotationCurve;
}

void ActionHeroBehaviour::Target(float progress, Vector3& position, Quaternion& rotation) const {
    const Ref<SceneObject> point = _positionData.Transform;
    // The offset is added along the world's axes, whichever way the point is turned; without a
    // point it is itself the world position.
    position = (point ? point->Position() : Vector3(0)) + _positionData.Offset;
    // When no mesh is found within the distance, the position stays as computed.
    if (_useNavMesh)
        if (const auto hit = Navigation::SamplePosition(position, NavMeshSnapDistance))
            position = hit->Position;
    const Quaternion base = (point ? point->Rotation() : Quaternion(1, 0, 0, 0)) * _positionData.Rotation;
    // With no point, a start of 90 degrees, a rotation of 180 and the linear curve, halfway gives
    // 90 + 0.5 * 180 = 180 degrees of yaw.
    rotation = base * Yaw(_rotationCurve.Evaluate(progress) * _rotation);
}

void ActionHeroBehaviour::Apply(Playable& playable, float weight, HeroOrientation& orientation, SceneObject&,
                                TansyBrook::HeroAnimator* animator) {
    Vector3 position;
    Quaternion rotation;
    Target(Progress(playable), position, rotation);
    orientation.Position += weight * position;
    // Blends from what earlier inputs left: after a clip at 0.25 set its rotation, one at 0.75
    // goes three quarters of the way to its own.
    if (!NearlyEquals(orientation.Rotation, rotation))
        orientation.Rotation = Blend(orientation.Rotation, rotation, weight);
    orientation.IsDirty = true;
    ApplyAnimation(playable, weight, animator);
}

void ActionHeroBehaviour::ApplyEnd(SceneObject& hero) {
    Vector3 position;
    Quaternion rotation;
    // Progress 1 takes the curve's last value and the full weight, however faded the clip was when
    // it stopped.
    Target(1, position, rotation);
    hero.SetPosition(position);
    Turn(hero, rotation);
}

double MoveHeroAsset::DefaultDuration() const {
    // A path on the navigation mesh has no length known here, fewer than two points make no path,
    // and Speed is divided by below.
    if (PathDataUsage != PathDataUsageType::CustomPath || PathData.UseNavMesh || PathData.Points.size() < 2 ||
        Speed <= 0)
        return PlayableAsset::DefaultDuration();
    std::vector<Vector3> positions;
    for (const NavigationPoint& point : PathData.Points) {
        // A point tied to a named object has its place only in the scene.
        if (!point.Point.Name.empty())
            return PlayableAsset::DefaultDuration();
        positions.push_back(point.Offset);
    }
    // Offsets (0, 0, 0), (3, 0, 0) and (3, 0, 4) make a length of 7, which at speed 2 lasts 3.5 s.
    return TansyBrook::Path(positions).Length / Speed;
}

void MoveHeroAsset::Initialize(MoveHeroBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour._clip = Clip;
    behaviour._animationSpeed = AnimationSpeed;
    behaviour._lockRotationY = LockRotationY;
    // When an external path can't be resolved, both paths stay unset: the clip still plays its
    // animation but doesn't move the hero.
    if (PathDataUsage == PathDataUsageType::CustomPath) {
        PathData.Resolve(Resolver);
        behaviour._ownPath = &PathData;
    } else if (const Ref<NavigationPath> path = Path.Resolve<NavigationPath>(Resolver)) {
        path->Resolve(Resolver);
        behaviour._scenePath = path;
    }
}

INavigationPath* MoveHeroBehaviour::Path() const {
    if (_ownPath)
        return _ownPath;
    // This Ref ends with the call and doesn't keep the path alive for the caller, so the result is
    // for immediate use.
    const Ref<NavigationPath> path = _scenePath;
    return path.Get();
}

void MoveHeroBehaviour::Apply(Playable& playable, float weight, HeroOrientation& orientation, SceneObject&,
                              TansyBrook::HeroAnimator* animator) {
    if (INavigationPath* path = Path()) {
        Vector3 position;
        Quaternion rotation;
        path->Sample(Progress(playable), position, rotation, _lockRotationY, RotationDistance);
        orientation.Position += weight * position;
        orientation.Rotation = Blend(orientation.Rotation, rotation, weight);
        orientation.IsDirty = true;
    }
    // Outside the check on purpose of order: the animation plays even when there is no path to
    // walk.
    ApplyAnimation(playable, weight, animator);
}

void MoveHeroBehaviour::ApplyEnd(SceneObject& hero) {
    INavigationPath* path = Path();
    if (!path)
        return;
    Vector3 position;
    Quaternion rotation;
    path->Sample(1, position, rotation, _lockRotationY, RotationDistance);
    hero.SetPosition(position);
    Turn(hero, rotation);
}

void HideHeroAsset::Initialize(HideHeroBehaviour& behaviour) {
    behaviour.InitializeTimelineClip(TimelineClip());
    behaviour.moveToSpawnPoint = moveToSpawnPoint;
}

void HideHeroBehaviour::Apply(Playable&, float, HeroOrientation& orientation, SceneObject& hero, HeroAnimator*) {
    // Remembered because OnBehaviourPause is not handed the hero it has to show again.
    if (!Ref<SceneObject>(go))
        go = Ref<SceneObject>(&hero);
    hero.SetActive(false);
    if (moveToSpawnPoint) {
        // Set, not added by weight, so it replaces what earlier inputs summed up. The rotation is
        // left alone.
        orientation.Position = HeroesController::HeroSpawnPoint;
        orientation.IsDirty = true;
    }
}

void HideHeroBehaviour::ApplyEnd(SceneObject& hero) {
    // The hero isn't hidden here, as a skip lands where the clip is already over; only the move
    // outlasts it.
    if (moveToSpawnPoint)
        hero.SetPosition(HeroesController::HeroSpawnPoint);
}

void HideHeroBehaviour::OnBehaviourPause(Playable&, const FrameData&) {
    const Ref<SceneObject> hero = go;
    if (!hero)
        return;
    // Both bounds are strict: for a clip from 2 to 5 s a pause at 3 keeps the hero hidden, while
    // one at exactly 2 or 5 shows it.
    const Ref<PlayableDirector> director = Director;
    // A pause inside the clip keeps the hero hidden.
    if (director && TimelineClip && director->Time() < TimelineClip->End() && director->Time() > TimelineClip->Start)
        return;
    hero->SetActive(true);
}

} // namespace TansyBrook
