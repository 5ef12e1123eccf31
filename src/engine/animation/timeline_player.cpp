#include "engine/animation/timeline_player.h"

#include "engine/animation/clip_mixer.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(TimelinePlayer, AnimatedComponent) {
    ACCESSOR(Timeline);
    FIELD(Speed);
    FIELD(PlayAutomatically);
    COMMAND(Play);
    COMMAND(Pause);
    COMMAND(Stop);
}

void TimelinePlayer::SetTimeline(const Ref<AnimationClip>& timeline) {
    Stop();
    _head = timeline ? New<ClipState>(timeline) : nullptr;
}

void TimelinePlayer::Play() {
    if (!_head || IsPlaying())
        return;
    _state = PlayState::Playing;
    _isUnderWay = true;
    Played.Raise();
}

void TimelinePlayer::Pause() {
    if (std::exchange(_state, PlayState::Paused) == PlayState::Playing)
        Paused.Raise();
}

void TimelinePlayer::Stop() {
    _state = PlayState::Paused;
    SetTime(0);
    if (std::exchange(_isUnderWay, false))
        Stopped.Raise();
}

void TimelinePlayer::Evaluate() {
    if (!_head)
        return;
    _head->AddPose(Mixer());
    Mixer().Apply();
}

double TimelinePlayer::Time() const {
    return _head ? WrapTime(_head->Time(), Duration(), _head->Wrap) : 0;
}

void TimelinePlayer::SetTime(double seconds) {
    if (_head)
        _head->SetTime(seconds);
}

void TimelinePlayer::Advance(float seconds) {
    if (!IsPlaying())
        return;
    _head->Advance(Mixer(), seconds * Speed);
    Evaluate();
    if (IsPlaying() && _head->HasRunOut())
        Stop();
}

void TimelinePlayer::Validate() const {
    if (_head)
        ClipMixer::Check(Node(), _head->Clip());
}

void TimelinePlayer::OnEnable() {
    AnimatedComponent::OnEnable();
    if (PlayAutomatically)
        Play();
}

void TimelinePlayer::OnDisable() {
    AnimatedComponent::OnDisable();
    Stop();
}

} // namespace Engine
