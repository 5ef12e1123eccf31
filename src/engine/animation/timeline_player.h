#pragma once

#include "engine/animation/animated_component.h"
#include "engine/animation/clip_state.h"
#include "runtime/objects/event.h"

namespace Engine {

enum class PlayState { Paused, Playing };

/// Plays one clip as a timeline that can be paused and scrubbed. A timeline that plays once stops by itself at its end,
/// and deactivation stops it too.
class TimelinePlayer final : public AnimatedComponent {
public:
    Ref<AnimationClip> Timeline() const { return _head ? _head->Clip() : nullptr; }
    /// Stops the one that was playing.
    void SetTimeline(const Ref<AnimationClip>& timeline);

    /// From the current time; without a timeline, nothing happens.
    void Play();
    void Pause();
    /// Takes the time back to 0 and leaves the pose as it is.
    void Stop();
    /// Applies the pose of the current time at once.
    void Evaluate();

    PlayState State() const { return _state; }
    bool IsPlaying() const { return _state == PlayState::Playing; }
    double Time() const;
    void SetTime(double seconds);
    double Duration() const { return _head ? _head->Length() : 0; }

    void Advance(float seconds) override;
    void Validate() const override;

    float Speed = 1;
    /// Plays whenever the component is enabled.
    bool PlayAutomatically = false;

    Event<> Played;
    Event<> Paused;
    Event<> Stopped;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ClipState> _head;
    PlayState _state = PlayState::Paused;
    /// Playing or paused, as opposed to stopped.
    bool _isUnderWay = false;
};

} // namespace Engine
