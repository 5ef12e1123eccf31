/*
 * Moves a play head along a clip, handing the mixer the events passed and the pose reached. The
 * time stays unwrapped so that events can be counted over several cycles; only posing wraps it.
 */
#include "engine/animation/clip_state.h"

#include "engine/animation/clip_mixer.h"

namespace Engine {

void ClipState::SetTime(double seconds) {
    _time = seconds;
    _hasJumped = true;
    _hasRunOut = false;
}

void ClipState::Advance(ClipMixer& mixer, float seconds) {
    const double step = seconds * Speed;
    // Leaves _hasJumped set, so an event at the starting point waits for the first real step.
    if (step == 0)
        return;
    const double from = std::exchange(_time, _time + step);
    if (Wrap == WrapMode::Once || Wrap == WrapMode::Hold) {
        // Within the tolerance the head snaps to the exact end, so rounding cannot leave it just
        // short.
        const bool isAtEnd = step > 0 ? _time >= Length() - TimeTolerance : _time <= TimeTolerance;
        if (isAtEnd)
            _time = step > 0 ? Length() : 0;
        _hasRunOut = isAtEnd && Wrap == WrapMode::Once;
    }
    mixer.AddEvents(_clip, from, _time, Wrap, std::exchange(_hasJumped, false));
}

void ClipState::AddPose(ClipMixer& mixer, float weight) const {
    // Set to its very end, a looping clip shows its last frame rather than its first.
    mixer.AddPose(_clip, _time == Length() ? _time : WrapTime(_time, Length(), Wrap), weight);
}

} // namespace Engine
