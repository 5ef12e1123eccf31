#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/timeline/timeline_asset.h"

namespace Engine {

/// Keyframe clips (docs/animation.md) on the scene object the track is bound to, whose addresses start there.
/// Overlapping clips cross-fade: where two pose one member, numbers are averaged by weight.
class AnimationTrack final : public TrackAsset {
public:
    Ref<PlayableBehaviour> CreateMixer(PlayableGraph&, const Ref<Object>& owner, int inputCount) override;
    std::optional<TypeId> OutputType() const override;
    void CheckClip(const TimelineClip& clip) const override;
};

class AnimationPlayableAsset final : public PlayableAsset {
public:
    Ref<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, const Ref<Object>& owner) override;
    ClipCaps Caps() const override { return ClipCaps::All; }
    /// One length of the clip.
    double DefaultDuration() const override { return Clip ? Clip->Length() : 1; }
    std::optional<std::string> Name() const override;

    Ref<AnimationClip> Clip;
};

} // namespace Engine
