#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/timeline/playable_director.h"

namespace Engine {

/// Plays one clip as a timeline that can be paused and scrubbed: a director whose timeline is one animation track
/// bound to this object. A clip that plays once stops by itself at its end, and deactivation stops it too.
class TimelinePlayer final : public PlayableDirector {
public:
    const Ref<AnimationClip>& Timeline() const { return _clip; }
    /// Stops the one that was playing.
    void SetTimeline(const Ref<AnimationClip>& clip);

    void Advance(float seconds) override;
    void Validate() const override;

    /// Of the time that passes; not below 0.
    float Speed = 1;
    /// Plays whenever the component is enabled.
    bool PlayAutomatically = false;

private:
    void OnEnable() override;

    Ref<AnimationClip> _clip;
};

} // namespace Engine
