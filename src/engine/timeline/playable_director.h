#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animated_component.h"
#include "engine/timeline/timeline_asset.h"
#include "runtime/objects/event.h"
#include "runtime/values/ordered_map.h"

namespace Engine {

/// What a director does when its play head reaches the end of the timeline.
enum class DirectorWrapMode {
    /// Stops there, its time back at 0.
    None,
    /// Stays playing at the end.
    Hold,
    Loop,
};

/// Plays a timeline on the objects its tracks are bound to (docs/timelines.md). It builds the timeline's graph when it
/// first plays or evaluates, and destroys it when it stops, also at the end of a timeline that does not hold or loop.
/// Deactivation stops it.
class PlayableDirector : public AnimatedComponent, public IExposedPropertyTable {
public:
    struct Output {
        /// The track's name, which the output is bound by.
        std::string Name;
        TrackAsset* Track = nullptr;
        /// None for a track without a binding.
        std::optional<TypeId> Type;
    };

    PlayableDirector();
    ~PlayableDirector() override;

    const Ref<TimelineAsset>& Timeline() const { return _timeline; }
    /// Stops the one that was playing.
    void SetTimeline(const Ref<TimelineAsset>& timeline);

    /// From the current time, or on from a pause; without a timeline, nothing happens.
    void Play();
    /// Stops the clips under the play head, which start again when it plays on.
    void Pause();
    /// Destroys the graph, takes the time back to 0 and leaves what the clips did as it is.
    void Stop();
    /// Runs the clips under the play head for a frame that passes no time.
    void Evaluate();
    /// Builds the graph anew, keeping the time and the state.
    void RebuildGraph();

    PlayState State() const { return _state; }
    bool IsPlaying() const { return _state == PlayState::Playing; }
    double Time() const { return _time; }
    /// Jumps there; the markers on the way are not delivered.
    void SetTime(double seconds);
    double Duration() const { return _timeline ? _timeline->Duration() : 0; }
    /// The graph of the timeline while it is built.
    PlayableGraph* Graph() const { return _graph.get(); }

    std::vector<Output> Outputs() const;
    Ref<Object> GetGenericBinding(const TrackAsset* track) const;
    /// Takes effect at once, also while the graph is built.
    void SetGenericBinding(const TrackAsset* track, const Ref<Object>& value);

    Ref<Object> GetReferenceValue(const std::string& name) const override;
    void SetReferenceValue(const std::string& name, const Ref<Object>& value) override;
    void ClearReferenceValue(const std::string& name) override;

    void Advance(float seconds) override;
    void Validate() const override;

    DirectorWrapMode WrapMode = DirectorWrapMode::None;
    /// Plays whenever the component is enabled.
    bool PlayOnAwake = false;
    /// Tracks by name, bound to objects by their paths from this one ("" is this object).
    OrderedMap<std::string, std::string> Bindings;
    /// The objects the clips' exposed references name, by their paths from this one.
    OrderedMap<std::string, std::string> References;

    Event<> Played;
    Event<> Paused;
    Event<> Stopped;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ClipRun;
    struct TrackRun;

    void Build();
    /// Runs a stop that came due while clips were called.
    void Settle();
    void Teardown();
    /// Plays the clips between the play head's last place and `to`.
    void Step(double to, double delta, FrameEvaluation evaluation);
    void StepTrack(TrackRun& track, double to, double delta, FrameEvaluation evaluation);
    void StopClips(PlayState as);
    void Deliver(const std::vector<Ref<Marker>>& markers, double from, double to, bool fromIncluded, Object* target,
                 Playable& origin);
    void Notify(Marker& marker, Object* target, Playable& origin);
    Ref<Object> Resolve(const TrackAsset& track) const;

    Ref<TimelineAsset> _timeline;
    /// The timeline the graph was built of, which outlives a change of timeline in the middle of a step.
    Ref<TimelineAsset> _built;
    std::unique_ptr<PlayableGraph> _graph;
    std::vector<std::unique_ptr<TrackRun>> _tracks;
    std::unique_ptr<Playable> _root;
    PlayState _state = PlayState::Paused;
    double _time = 0;
    /// Where the last step left the play head; markers after it are delivered by the next one, and one just there
    /// too when the head has only just been put there.
    double _steppedTo = 0;
    bool _includesStart = true;
    /// A stop asked for while clips are being called comes once they are done.
    int _busy = 0;
    bool _isStopDue = false;
    std::map<const TrackAsset*, Weak<Object>> _bindings;
    std::map<std::string, Weak<Object>, std::less<>> _references;
    std::set<const Marker*> _delivered;
};

} // namespace Engine
