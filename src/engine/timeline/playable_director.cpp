/*
 * Plays a timeline on a scene object. Build turns each unmuted track into a TrackRun with a
 * playable per clip and a mixer on top; Advance moves the play head and hands the new time to
 * Step, which runs the tracks one by one and delivers the markers passed. Teardown undoes Build
 * when the director stops. Hooks may call back into the director at any of these points, so _busy
 * counts the calls under way, and a Stop asked for meanwhile waits until Settle finds the count at
 * 0.
 */
#include "engine/timeline/playable_director.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

// The end of a last clip that holds its pose: Covers then stays true however far the head goes.
constexpr double Forever = std::numeric_limits<double>::infinity();

/// Each behaviour hook runs on its own: an error in one is logged and the timeline plays on.
template <class Action>
void Call(const Ref<PlayableBehaviour>& behaviour, Action action) {
    if (behaviour)
        Console::Guard([&] { action(*behaviour); });
}

// A component stands for its whole scene object, so its siblings hear the notice too. A target
// that is neither a scene object nor a component reaches nobody.
void ForEachReceiver(Object* target, const std::function<void(INotificationReceiver&)>& action) {
    Ref<SceneObject> node = Ref<SceneObject>(dynamic_cast<SceneObject*>(target));
    if (const auto component = dynamic_cast<Component*>(target))
        node = component->Node();
    if (!node)
        return;
    // Goes over a copy, since a receiver may add or remove components while it is called.
    for (const Ref<Component>& component : std::vector(node->Components()))
        if (const auto receiver = dynamic_cast<INotificationReceiver*>(&*component))
            action(*receiver);
}

} // namespace

// One clip while the graph stands. Clip points into the timeline that _built keeps alive, and Node
// into the graph.
struct PlayableDirector::ClipRun {
    const TimelineClip* Clip = nullptr;
    Playable* Node = nullptr;
    /// Under the play head, with OnBehaviourPlay sent.
    bool IsActive = false;
    /// Where it counts as under the play head, holds included.
    double From = 0;
    double To = 0;
    double EaseIn = 0;
    double EaseOut = 0;
    // From the clip's caps; without it the weight is 1 throughout and the eases go unused.
    bool Blends = false;

    // The end is left out, so of two clips at 0 to 2 and 2 to 4 only the second covers time 2.
    bool Covers(double time) const { return time >= From && time < To; }
    double LocalTime(double time) const {
        // During a hold the time stays at the nearer end of the clip. Inside it, a clip from 2 to
        // 6 with speed 1.5 and clip-in 0.5 stands at (4 - 2) * 1.5 + 0.5 = 3.5 when the timeline
        // is at 4.
        const double clamped = std::clamp(time, Clip->Start, Clip->End());
        return (clamped - Clip->Start) * Clip->SpeedMultiplier + Clip->ClipIn;
    }
    float Weight(double time) const {
        if (!Blends)
            return 1;
        const double at = std::clamp(time, Clip->Start, Clip->End());
        // The smaller of the two ramps counts. For a clip from 2 to 6 with an ease in of 1 and an
        // ease out of 2, the weight is 0.25 at 2.25, 1 at 4 and 0.5 at 5.
        double weight = 1;
        // An ease of 0 must be skipped, as it would be divided by.
        if (EaseIn > 0)
            weight = std::min(weight, (at - Clip->Start) / EaseIn);
        if (EaseOut > 0)
            weight = std::min(weight, (Clip->End() - at) / EaseOut);
        return static_cast<float>(std::clamp(weight, 0.0, 1.0));
    }
};

struct PlayableDirector::TrackRun {
    TrackAsset* Track = nullptr;
    Playable* Mixer = nullptr;
    std::vector<ClipRun> Clips;
    // Weak, so a binding does not keep its object alive; it is turned into a Ref anew for each
    // use.
    Weak<Object> Output;
};

DESCRIBE_ENUM(DirectorWrapMode, None, Hold, Loop);

DESCRIBE(PlayableDirector, AnimatedComponent) {
    ACCESSOR(Timeline);
    FIELD(WrapMode);
    FIELD(PlayOnAwake);
    FIELD(Bindings);
    FIELD(References);
    COMMAND(Play);
    COMMAND(Pause);
    COMMAND(Stop);
}

// Constructor and destructor are defined here because _tracks owns TrackRuns, and deleting those
// needs the complete type.
PlayableDirector::PlayableDirector() = default;
PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::SetTimeline(const Ref<TimelineAsset>& timeline) {
    // When called from a hook this is put off, and the old graph runs on from _built until the
    // director settles.
    Stop();
    _timeline = timeline;
    // The keys are tracks of the old timeline and mean nothing for the new one.
    _bindings.clear();
}

void PlayableDirector::Play() {
    if (!_timeline || IsPlaying())
        return;
    // After a pause the graph is still there and playback goes on with it; building, the start
    // hooks and the retroactive markers belong to a new one.
    const bool isNew = !_graph;
    if (isNew)
        Build();
    // Set before any hook runs, so a hook that pauses is seen by the IsPlaying checks below.
    _state = PlayState::Playing;
    ++_busy;
    if (isNew) {
        for (const auto& playable : _graph->Playables())
            Call(playable->Behaviour(), [&](PlayableBehaviour& behaviour) { behaviour.OnGraphStart(*playable); });
        // Retroactive markers behind a start past them are delivered as it starts.
        for (const auto& track : _tracks)
            for (const Ref<Marker>& marker : track->Track->Markers)
                if (const auto notice = marker.As<NotificationMarker>();
                    notice && notice->Retroactive && marker->Time < _time)
                    Notify(*marker, Ref<Object>(track->Output).Get(), *track->Mixer);
        for (const Ref<Marker>& marker : _built->Markers)
            if (const auto notice = marker.As<NotificationMarker>();
                notice && notice->Retroactive && marker->Time < _time)
                Notify(*marker, Node().Get(), *_root);
    }
    // The clips under the play head start at once; their frames follow with the next step.
    for (const auto& track : _tracks)
        for (ClipRun& clip : track->Clips)
            if (!clip.IsActive && clip.Covers(_time) && IsPlaying()) {
                // Marked before the hook is called, so a Play from within it does not start the
                // clip a second time.
                clip.IsActive = true;
                // The hook reads this time: AnimationClipBehaviour takes it as the point its
                // events count from.
                clip.Node->_time = clip.LocalTime(_time);
                const FrameData frame{.Weight = clip.Weight(_time), .Output = Ref<Object>(track->Output).Get()};
                Call(clip.Node->Behaviour(),
                     [&](PlayableBehaviour& behaviour) { behaviour.OnBehaviourPlay(*clip.Node, frame); });
            }
    --_busy;
    // A hook may have paused the director, and then Played is not raised.
    if (IsPlaying())
        Played.Raise();
    Settle();
}

void PlayableDirector::Pause() {
    if (!IsPlaying())
        return;
    // The graph and the play head stay as they are, which is how Play can pick up from here.
    _state = PlayState::Paused;
    ++_busy;
    StopClips(PlayState::Paused);
    --_busy;
    Paused.Raise();
    Settle();
}

void PlayableDirector::Stop() {
    // Tearing down now would destroy the tracks and playables that the callers up the stack are
    // still going through.
    if (_busy > 0) {
        _isStopDue = true;
        return;
    }
    // Stopped is raised for a director that had a graph; stopping an idle one takes the head back
    // to 0 in silence.
    const bool wasUnderWay = _graph != nullptr;
    _state = PlayState::Paused;
    if (_graph) {
        // A Stop called from the closing hooks is put off as well. Settle then runs it with no
        // graph left, so Stopped is not raised twice.
        ++_busy;
        StopClips(PlayState::Paused);
        Teardown();
        --_busy;
    }
    _time = 0;
    _steppedTo = 0;
    _includesStart = true;
    if (wasUnderWay)
        Stopped.Raise();
    Settle();
}

void PlayableDirector::Settle() {
    // The flag is cleared before the call, because Stop ends in Settle itself and would otherwise
    // go round for ever.
    if (_busy == 0 && std::exchange(_isStopDue, false))
        Stop();
}

void PlayableDirector::Evaluate() {
    if (!_timeline)
        return;
    if (!_graph)
        Build();
    // A step of no length: clips and mixers run their frames at the present time, but no marker is
    // delivered and _steppedTo stays.
    Step(_time, 0, FrameEvaluation::Evaluate);
}

void PlayableDirector::RebuildGraph() {
    if (!_graph)
        return;
    // Stop puts the state to Paused and the head to 0, so both are saved first.
    const PlayState state = _state;
    const double time = _time;
    Stop();
    _time = time;
    // Moves along with the time; left at 0 it would make the next step deliver every marker up to
    // here again.
    _steppedTo = time;
    if (state == PlayState::Playing)
        Play();
    else
        Build();
}

void PlayableDirector::SetTime(double seconds) {
    _time = std::max(seconds, 0.0);
    // A jump passes over the markers in between: going from 1 to 5, one at 3 is not delivered,
    // while one at exactly 5 comes with the next step.
    _steppedTo = _time;
    _includesStart = true;
}

std::vector<PlayableDirector::Output> PlayableDirector::Outputs() const {
    std::vector<Output> outputs;
    // Lists the timeline's tracks, muted ones included, whether or not a graph is built.
    if (_timeline)
        for (const Ref<TrackAsset>& track : _timeline->Tracks)
            outputs.push_back({track->Name, &*track, track->OutputType()});
    return outputs;
}

// Knows the bindings set from code; those written as paths in Bindings are not looked at.
Ref<Object> PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    const auto found = _bindings.find(track);
    return found == _bindings.end() ? nullptr : Ref<Object>(found->second);
}

void PlayableDirector::SetGenericBinding(const TrackAsset* track, const Ref<Object>& value) {
    _bindings[track] = value;
    // A graph that is already built takes the new object from its next use of the output on.
    for (const auto& run : _tracks)
        if (run->Track == track)
            run->Output = value;
}

Ref<Object> PlayableDirector::GetReferenceValue(const std::string& name) const {
    // A value set from code goes before the path written under the same name. Paths start at the
    // director's object, and an empty one means that object.
    if (const auto found = _references.find(name); found != _references.end())
        return Ref<Object>(found->second);
    if (const std::string* path = References.Find(name); path && Node())
        return path->empty() ? Ref<Object>(Node()) : Ref<Object>(Node()->Find(*path));
    return nullptr;
}

void PlayableDirector::SetReferenceValue(const std::string& name, const Ref<Object>& value) {
    _references[name] = value;
}

void PlayableDirector::ClearReferenceValue(const std::string& name) {
    // Takes away the value set from code, after which a path written under the name counts again.
    _references.erase(name);
}

void PlayableDirector::Advance(float seconds) {
    if (!IsPlaying() || !_graph)
        return;
    // With a root speed of 0 the delta is 0, and the step still runs every clip under the head.
    const double delta = seconds * _graph->RootSpeed();
    const double end = Duration();
    const double to = _time + delta;
    // A step that lands within the tolerance of the end counts as having reached it, so rounding
    // does not leave a sliver for another frame.
    if (to < end - TimeTolerance) {
        _time = to;
        Step(to, delta, FrameEvaluation::Playback);
        return;
    }
    switch (WrapMode) {
    case DirectorWrapMode::Hold:
        // The director goes on playing here: each later frame steps to the end again.
        _time = end;
        Step(end, delta, FrameEvaluation::Playback);
        break;
    case DirectorWrapMode::Loop:
        // Plays out to the end before going round, so that the last markers and clip ends are not
        // lost. With a length of 10, a step of 0.5 from 9.8 goes to 10 first and then to 0.3.
        _time = end;
        Step(end, delta, FrameEvaluation::Playback);
        // A hook in the step to the end may have paused the director or moved the head, and then
        // it does not go round. The last test keeps fmod from dividing by 0.
        if (IsPlaying() && _graph && _time == end && end > 0) {
            // The remainder brings a long step back inside: with a length of 2, reaching 7 leaves
            // 5, which lands at 1. The max is for a step that stopped just short of the end,
            // within the tolerance.
            _time = std::fmod(std::max(to - end, 0.0), end);
            _steppedTo = 0;
            // Lets a marker at 0 be delivered on each round.
            _includesStart = true;
            Step(_time, delta, FrameEvaluation::Playback);
        }
        break;
    case DirectorWrapMode::None:
        _time = end;
        Step(end, delta, FrameEvaluation::Playback);
        // A clip may have moved the play head back or paused on the last frame; then the timeline goes on.
        if (IsPlaying() && _time >= end)
            Stop();
        break;
    }
}

void PlayableDirector::Validate() const {
    if (!_timeline)
        return;
    // Checks the written paths of the timeline's own tracks. An empty path means the director's
    // object and needs no search.
    for (const Ref<TrackAsset>& track : _timeline->Tracks)
        if (const std::string* path = Bindings.Find(track->Name); path && !path->empty() && !Node()->Find(*path))
            throw AnimationError(fmt::format("The director of {} binds '{}' to '{}', which is not there",
                                             Node()->Path(), track->Name, *path));
}

void PlayableDirector::OnEnable() {
    AnimatedComponent::OnEnable();
    if (PlayOnAwake)
        Play();
}

void PlayableDirector::OnDisable() {
    AnimatedComponent::OnDisable();
    // Takes the head back to 0, so a director enabled again with PlayOnAwake starts from the
    // beginning.
    Stop();
}

void PlayableDirector::OnDestroy() {
    AnimatedComponent::OnDestroy();
    Stop();
}

void PlayableDirector::Build() {
    // The runs below hold plain pointers to tracks and clips; this reference keeps them valid even
    // when SetTimeline puts another timeline in place.
    _built = _timeline;
    _graph = std::make_unique<PlayableGraph>(*this);
    // Stands outside the graph's list and has no behaviour, so it gets no hooks. It is the origin
    // named to receivers of the timeline's own markers.
    _root = std::make_unique<Playable>(*_graph, nullptr);
    // Markers that emit once may do so again with each new graph.
    _delivered.clear();
    const Ref<Object> owner = Node();
    const auto created = [&](Playable& playable) {
        Call(playable.Behaviour(), [&](PlayableBehaviour& behaviour) { behaviour.OnPlayableCreate(playable); });
    };
    for (const Ref<TrackAsset>& track : _built->Tracks) {
        // A muted track gets no run, so its markers are silent as well as its clips.
        if (track->Muted)
            continue;
        auto run = std::make_unique<TrackRun>();
        run->Track = &*track;
        run->Output = Resolve(*track);
        // Has to come before the pointers below are taken, since a change to the clip list
        // afterwards would leave them dangling.
        track->ProcessClips();

        std::vector<const TimelineClip*> byStart;
        for (const TimelineClip& clip : track->Clips)
            byStart.push_back(&clip);
        // Sorting pointers leaves the asset's own order alone, and clips with the same start keep
        // the order they are written in.
        std::ranges::stable_sort(byStart, {}, &TimelineClip::Start);
        for (size_t index = 0; index < byStart.size(); ++index) {
            const TimelineClip& clip = *byStart[index];
            const TimelineClip* before = index > 0 ? byStart[index - 1] : nullptr;
            const TimelineClip* after = index + 1 < byStart.size() ? byStart[index + 1] : nullptr;
            const ClipCaps caps = clip.Asset->Caps();
            const bool holds = HasCaps(caps, ClipCaps::Extrapolation);
            ClipRun clipRun{.Clip = &clip, .Blends = HasCaps(caps, ClipCaps::Blending)};
            // A hold reaches to the neighbouring clip. With clips at 0 to 2 and 5 to 8, a hold
            // before the second makes it count from 2; for a first clip it goes back to 0.
            clipRun.From =
                holds && clip.PreExtrapolation == ClipExtrapolation::Hold ? (before ? before->End() : 0) : clip.Start;
            // In the same example a hold after the first clip lasts until 5, and one after the
            // second has no end.
            clipRun.To = holds && clip.PostExtrapolation == ClipExtrapolation::Hold ? (after ? after->Start : Forever)
                                                                                    : clip.End();
            // Overlapping clips blend over their overlap.
            clipRun.EaseIn = std::max(clip.EaseIn, before ? before->End() - clip.Start : 0);
            // Clips at 0 to 4 and 3 to 6 overlap by 1, which gives the first an ease out and the
            // second an ease in of at least 1; with just that, each weighs 0.5 at 3.5. A gap makes
            // the difference negative, and the clip's own ease counts.
            clipRun.EaseOut = std::max(clip.EaseOut, after ? clip.End() - after->Start : 0);
            Playable& playable = _graph->Add(clip.Asset->CreatePlayable(*_graph, owner));
            playable._duration = clip.Length();
            playable._speed = clip.SpeedMultiplier;
            clipRun.Node = &playable;
            run->Clips.push_back(clipRun);
            created(playable);
        }
        // Added after its clips, so in the passes over the graph's playables the clips' hooks come
        // before their mixer's.
        Playable& mixer = _graph->Add(track->CreateMixer(*_graph, owner, static_cast<int>(run->Clips.size())));
        // The inputs follow the order of run->Clips; StepTrack uses one index for both.
        for (const ClipRun& clip : run->Clips) {
            mixer._inputs.push_back(clip.Node);
            mixer._weights.push_back(0);
        }
        mixer._duration = _built->Duration();
        run->Mixer = &mixer;
        created(mixer);
        _tracks.push_back(std::move(run));
    }
}

void PlayableDirector::Teardown() {
    // Two passes, so that each behaviour has heard the graph stop before the first is destroyed.
    for (const auto& playable : _graph->Playables())
        Call(playable->Behaviour(), [&](PlayableBehaviour& behaviour) { behaviour.OnGraphStop(*playable); });
    for (const auto& playable : _graph->Playables())
        Call(playable->Behaviour(), [&](PlayableBehaviour& behaviour) { behaviour.OnPlayableDestroy(*playable); });
    // The tracks point into the graph and the timeline, so they go first and _built is let go
    // last.
    _tracks.clear();
    _root.reset();
    _graph.reset();
    _built = nullptr;
}

void PlayableDirector::Step(double to, double delta, FrameEvaluation evaluation) {
    // Both are read before any hook runs, to tell afterwards whether one of them moved the play
    // head.
    const double from = _steppedTo;
    const bool includesStart = _includesStart;
    ++_busy;
    for (size_t index = 0; index < _tracks.size(); ++index) {
        TrackRun& track = *_tracks[index];
        StepTrack(track, to, delta, evaluation);
        if (evaluation == FrameEvaluation::Playback)
            Deliver(track.Track->Markers, from, to, includesStart, Ref<Object>(track.Output).Get(), *track.Mixer);
    }
    if (evaluation == FrameEvaluation::Playback) {
        Deliver(_built->Markers, from, to, includesStart, Node().Get(), *_root);
        // A clip that moved the play head decides where the next step starts.
        if (_steppedTo == from && _includesStart == includesStart) {
            _steppedTo = to;
            // The markers at this end were just delivered, so the next step starts behind it.
            _includesStart = false;
        }
    }
    --_busy;
    Settle();
}

// Works in three rounds: first the starts and stops, which also settle the weights, then the
// frames of the covered clips, then the mixer, which finds its inputs up to date.
void PlayableDirector::StepTrack(TrackRun& track, double to, double delta, FrameEvaluation evaluation) {
    Object* output = Ref<Object>(track.Output).Get();
    Playable& mixer = *track.Mixer;
    mixer._time = to;
    for (size_t input = 0; input < track.Clips.size(); ++input) {
        ClipRun& clip = track.Clips[input];
        const bool covers = clip.Covers(to);
        // An evaluation on a paused director sends no start or stop, though the frames below still
        // run.
        if (IsPlaying() && covers != clip.IsActive) {
            clip.IsActive = covers;
            // For a clip left behind this is clamped to its end, which is how
            // AnimationClipBehaviour can tell that it ran out.
            clip.Node->_time = clip.LocalTime(to);
            const FrameData frame{.DeltaTime = delta,
                                  .Weight = clip.Weight(to),
                                  .EffectivePlayState = _state,
                                  .Evaluation = evaluation,
                                  .Output = output};
            Call(clip.Node->Behaviour(), [&](PlayableBehaviour& behaviour) {
                if (covers)
                    behaviour.OnBehaviourPlay(*clip.Node, frame);
                else
                    behaviour.OnBehaviourPause(*clip.Node, frame);
            });
        }
        mixer._weights[input] = covers ? clip.Weight(to) : 0;
    }
    for (size_t input = 0; input < track.Clips.size(); ++input) {
        ClipRun& clip = track.Clips[input];
        // Asks for the time and not for IsActive, so that clips show up in an evaluation while
        // paused.
        if (!clip.Covers(to) || !_graph)
            continue;
        clip.Node->_time = clip.LocalTime(to);
        const float weight = mixer._weights[input];
        const FrameData frame{.DeltaTime = delta,
                              .Weight = weight,
                              .EffectiveWeight = weight,
                              .EffectivePlayState = _state,
                              .Evaluation = evaluation,
                              .Output = output};
        Call(clip.Node->Behaviour(), [&](PlayableBehaviour& behaviour) {
            behaviour.PrepareFrame(*clip.Node, frame);
            behaviour.ProcessFrame(*clip.Node, frame, output);
        });
    }
    const FrameData frame{.DeltaTime = delta, .EffectivePlayState = _state, .Evaluation = evaluation, .Output = output};
    // Runs even when no clip is covered, as an animation mixer may still have the last pose of an
    // ended clip to put on.
    Call(mixer.Behaviour(), [&](PlayableBehaviour& behaviour) {
        behaviour.PrepareFrame(mixer, frame);
        behaviour.ProcessFrame(mixer, frame, output);
    });
}

void PlayableDirector::StopClips(PlayState as) {
    for (const auto& track : _tracks)
        for (ClipRun& clip : track->Clips)
            if (std::exchange(clip.IsActive, false)) {
                const FrameData frame{
                    .Weight = clip.Weight(_time), .EffectivePlayState = as, .Output = Ref<Object>(track->Output).Get()};
                Call(clip.Node->Behaviour(),
                     [&](PlayableBehaviour& behaviour) { behaviour.OnBehaviourPause(*clip.Node, frame); });
            }
}

void PlayableDirector::Deliver(const std::vector<Ref<Marker>>& markers, double from, double to, bool includesStart,
                               Object* target, Playable& origin) {
    for (const Ref<Marker>& marker : markers) {
        const double time = marker->Time;
        // A step normally leaves out its start, which the step before took in; after a jump or a
        // stop the start counts too. Markers go out in the order of the list, not by time.
        if ((includesStart ? time >= from : time > from) && time <= to + TimeTolerance && _graph)
            Notify(*marker, target, origin);
    }
}

void PlayableDirector::Notify(Marker& marker, Object* target, Playable& origin) {
    const auto notification = dynamic_cast<NotificationMarker*>(&marker);
    // The insert fails for a marker already in the set, so an EmitOnce marker goes out once per
    // graph. Other kinds of marker are passed over.
    if (!notification || (notification->EmitOnce && !_delivered.insert(&marker).second))
        return;
    // Without a target the receivers on the director's own object are asked, though OnNotify is
    // still given the empty target.
    ForEachReceiver(target ? target : Node().Get(), [&](INotificationReceiver& receiver) {
        Console::Guard([&] { receiver.OnNotify(origin, *notification, target); });
    });
}

Ref<Object> PlayableDirector::Resolve(const TrackAsset& track) const {
    // A binding set from code wins over the written path, even when it is none.
    if (const auto bound = _bindings.find(&track); bound != _bindings.end())
        return Ref<Object>(bound->second);
    const std::string* path = Bindings.Find(track.Name);
    if (!path || !Node())
        return nullptr;
    const Ref<Object> found = path->empty() ? Ref<Object>(Node()) : Ref<Object>(Node()->Find(*path));
    const std::optional<TypeId> type = track.OutputType();
    // A path leads to a scene object; for a track that wants a component, Adapt picks the first on
    // it that fits.
    return type ? ExposedReference::Adapt(found, *type) : found;
}

} // namespace Engine
