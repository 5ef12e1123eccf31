#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

class SceneObject;

/// Puts clips onto a tree of scene objects: add each playing clip, then Apply. A clip's addresses are resolved the
/// first time it is added; those that lead nowhere are logged then and left out.
class ClipMixer {
public:
    explicit ClipMixer(const Ref<SceneObject>& root);
    ~ClipMixer();

    /// Throws an AnimationError that lists whatever in the clip does not fit the tree.
    static void Check(const Ref<SceneObject>& root, const Ref<AnimationClip>& clip);

    /// `time` is within the clip. Where clips share a member, numbers are averaged by weight and for anything else the
    /// heaviest clip wins.
    void AddPose(const Ref<AnimationClip>& clip, double time, float weight = 1);
    /// Queues the events passed on the way between two unwrapped times. One exactly at `from` counts only on the first
    /// step.
    void AddEvents(const Ref<AnimationClip>& clip, double from, double to, WrapMode wrap, bool isFirstStep);
    /// Writes the members that were posed since the last call, then calls the queued events.
    void Apply();

private:
    struct Channel;
    struct BoundTrack;
    struct BoundEvent;
    struct BoundClip;

    const BoundClip& Bound(const Ref<AnimationClip>& clip);
    /// Returns the faults.
    std::string Bind(const Ref<AnimationClip>& clip);
    BoundTrack BindTrack(const AnimationClip::Track& track);
    BoundEvent BindEvent(const AnimationClip::Cue& event);

    Weak<SceneObject> _root;
    std::vector<std::unique_ptr<Channel>> _channels;
    std::vector<std::unique_ptr<BoundClip>> _clips;
    std::vector<const BoundEvent*> _dueEvents;
};

} // namespace Engine
