#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

class ClipMixer;

/// A play head on a clip.
class ClipState final : public virtual Object {
public:
    explicit ClipState(Ref<AnimationClip> clip) : Wrap(clip->Wrap()), _clip(std::move(clip)) {}

    const Ref<AnimationClip>& Clip() const { return _clip; }
    float Length() const { return _clip->Length(); }
    /// In seconds; on a repeating clip it counts on past the length.
    double Time() const { return _time; }
    /// Jumps there, passing no events on the way.
    void SetTime(double seconds);
    /// The time in lengths of the clip.
    float NormalizedTime() const { return Length() > 0 ? static_cast<float>(_time / Length()) : 1; }
    void SetNormalizedTime(float time) { SetTime(time * Length()); }
    /// A clip that plays once has come to its end, or backwards to its start, and has not been moved since.
    bool HasRunOut() const { return _hasRunOut; }

    /// Moves the head, and queues the events it passes.
    void Advance(ClipMixer& mixer, float seconds);
    void AddPose(ClipMixer& mixer, float weight = 1) const;

    /// Negative plays backwards, and 0 holds the pose.
    float Speed = 1;
    WrapMode Wrap;

private:
    Ref<AnimationClip> _clip;
    double _time = 0;
    bool _hasJumped = true;
    bool _hasRunOut = false;
};

} // namespace Engine
