// The pieces a timeline is played with: a graph of playables, one for each clip and one mixer for each track, whose
// behaviours hear when their clip starts, runs and stops (docs/timelines.md).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/objects/object.h"
#include "runtime/types/type_id.h"

namespace Engine {

class PlayableDirector;
class PlayableGraph;
class PlayableBehaviour;

enum class PlayState { Paused, Playing };

/// What a frame is: a step of playback, or an evaluation at the time where the play head stands.
enum class FrameEvaluation { Evaluate, Playback };

struct FrameData {
    /// Of the timeline, in seconds; 0 in an evaluation and while the root's speed is 0.
    double DeltaTime = 0;
    /// The clip's own weight, from its ease in and out; 1 for a mixer.
    float Weight = 1;
    /// The weight times that of every playable above it.
    float EffectiveWeight = 1;
    /// The director's state; a pause is sent with Paused.
    PlayState EffectivePlayState = PlayState::Playing;
    FrameEvaluation Evaluation = FrameEvaluation::Playback;
    /// What the track is bound to; none for a track without a binding.
    Object* Output = nullptr;
};

/// One node of a graph: a clip's, with its local time, or a track's mixer, whose inputs are its clips.
class Playable {
public:
    Playable(PlayableGraph& graph, Ref<PlayableBehaviour> behaviour)
        : _graph(&graph), _behaviour(std::move(behaviour)) {}

    PlayableGraph& Graph() const { return *_graph; }
    /// None for a mixer that only gathers its inputs.
    const Ref<PlayableBehaviour>& Behaviour() const { return _behaviour; }
    template <class T>
    Ref<T> GetBehaviour() const {
        return _behaviour.As<T>();
    }

    /// Of a clip, from its start (and its clip-in); of a mixer, the director's.
    double Time() const { return _time; }
    double Duration() const { return _duration; }
    /// Multiplies the time that passes for this playable; the root's speed holds the whole timeline.
    double Speed() const { return _speed; }

    int InputCount() const { return static_cast<int>(_inputs.size()); }
    Playable& GetInput(int index) const;
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);

private:
    friend class PlayableDirector;
    friend class PlayableGraph;

    PlayableGraph* _graph;
    Ref<PlayableBehaviour> _behaviour;
    double _time = 0;
    double _duration = 0;
    double _speed = 1;
    std::vector<Playable*> _inputs;
    std::vector<float> _weights;
};

/// The code of a clip or a mixer. Every hook is optional; an error in one is logged and the timeline plays on.
class PlayableBehaviour : public virtual Object {
public:
    /// When the graph is built, and when it is destroyed: the director stopped, or its timeline changed.
    virtual void OnPlayableCreate(Playable&) {}
    virtual void OnPlayableDestroy(Playable&) {}
    virtual void OnGraphStart(Playable&) {}
    virtual void OnGraphStop(Playable&) {}
    /// The clip starts: the play head entered it, or the director played on with the head inside it.
    virtual void OnBehaviourPlay(Playable&, const FrameData&) {}
    /// The clip stops: the play head left it, or the director paused or stopped with the head inside it.
    virtual void OnBehaviourPause(Playable&, const FrameData&) {}
    virtual void PrepareFrame(Playable&, const FrameData&) {}
    /// Every frame while the clip is under the play head; a mixer's comes after those of its clips.
    virtual void ProcessFrame(Playable&, const FrameData&, Object* /*output*/) {}
};

/// What a timeline looks an exposed reference up in: the director that plays it.
class IExposedPropertyTable {
public:
    virtual Ref<Object> GetReferenceValue(const std::string& name) const = 0;
    virtual void SetReferenceValue(const std::string& name, const Ref<Object>& value) = 0;
    virtual void ClearReferenceValue(const std::string& name) = 0;

protected:
    ~IExposedPropertyTable() = default;
};

/// A field of a clip asset that names a scene object of the director's (its References), written as the name.
struct ExposedReference {
    std::string Name;

    /// The object, or its component of type T when the reference names a scene object; none when unset or unknown.
    template <class T>
    Ref<T> Resolve(const IExposedPropertyTable* table) const {
        return Adapt(Lookup(table), TypeId::Of<T>()).template As<T>();
    }

    static Ref<Object> Adapt(const Ref<Object>& object, TypeId type);

private:
    Ref<Object> Lookup(const IExposedPropertyTable* table) const;
};

/// The playables of one timeline on one director, from its build until the director stops or changes timeline.
class PlayableGraph {
public:
    explicit PlayableGraph(PlayableDirector& director) : _director(&director) {}
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    PlayableDirector& Director() const { return *_director; }
    /// The director, where clip assets resolve their exposed references.
    IExposedPropertyTable& Resolver() const;

    /// 0 holds the timeline where it stands, the director still playing; every clip goes on running its frames.
    double RootSpeed() const { return _rootSpeed; }
    void SetRootSpeed(double speed) { _rootSpeed = speed; }

    /// Owned by the graph, whose playables never move.
    Playable& Add(Ref<PlayableBehaviour> behaviour);
    const std::vector<std::unique_ptr<Playable>>& Playables() const { return _playables; }

private:
    PlayableDirector* _director;
    double _rootSpeed = 1;
    std::vector<std::unique_ptr<Playable>> _playables;
};

} // namespace Engine
