// What every cutscene track and clip of the game shares (docs/cutscenes.md): the track base that names its clips and
// hands them their clip, and the clip asset base that makes the clip's behaviour and gives it the asset's settings.
#pragma once

#include <optional>
#include <string>

#include "engine/timeline/playable_director.h"

namespace TansyBrook {

/// A clip asset that names the clip it stands on in the timeline.
class INamedTimelineClipAsset {
public:
    /// None leaves the name the author gave the clip.
    virtual std::optional<std::string> Name() const = 0;

protected:
    ~INamedTimelineClipAsset() = default;
};

/// A clip asset that knows the clip it stands on.
class IHasTimelineClipReference {
public:
    virtual const Engine::TimelineClip* TimelineClip() const = 0;
    virtual void SetTimelineClip(const Engine::TimelineClip* clip) = 0;

protected:
    ~IHasTimelineClipReference() = default;
};

/// The base of the game's tracks: before the graph is built, each clip's asset learns its clip and gives it its name.
class TimelineTrackAsset : public TrackAsset {
public:
    void ProcessClips() override;
};

/// The base of the game's clip assets. The graph and the resolver (the director) are kept, so that the asset can
/// resolve its exposed references; Initialize copies the settings into the behaviour.
template <class T>
class TimelineClipAsset : public PlayableAsset, public INamedTimelineClipAsset, public IHasTimelineClipReference {
public:
    Ref<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, const Ref<Object>&) override {
        Graph = &graph;
        Resolver = &graph.Resolver();
        behaviour = New<T>();
        Initialize(*behaviour);
        return behaviour;
    }

    std::optional<std::string> Name() const override { return std::nullopt; }
    const Engine::TimelineClip* TimelineClip() const override { return _clip; }
    void SetTimelineClip(const Engine::TimelineClip* clip) override { _clip = clip; }

    PlayableGraph* Graph = nullptr;
    IExposedPropertyTable* Resolver = nullptr;
    Ref<T> behaviour;

protected:
    virtual void Initialize(T& behaviour) = 0;

private:
    const Engine::TimelineClip* _clip = nullptr;
};

} // namespace TansyBrook
