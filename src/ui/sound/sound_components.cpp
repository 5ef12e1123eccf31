/*
 * Forwards the life of a component to the sound engine, posting events with the component's own
 * object as the source. The loop and the quest state carry data from OnEnable to OnDisable, namely
 * a playing id and the two former states, so they rely on those calls coming in pairs. PlayClip
 * and SetNewValue are driven from outside instead.
 */
#include "ui/sound/sound_components.h"

#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_ids.h"

#include <algorithm>

namespace TansyBrook {

using namespace SoundIds::STATES;

namespace {

void Apply(const SoundStateReference& state) {
    // An unset reference leaves its group alone, so a component can have a state for enabling and
    // none for disabling.
    if (state.IsValid())
        SoundEngine::SetState(state.GroupId(), state.Id());
}

} // namespace

DESCRIBE(SoundOnEnable, Component) {
    FIELD(SoundEventOnEnable);
}

void SoundOnEnable::OnEnable() {
    SoundEngine::PostEvent(SoundEventOnEnable, Node());
}

DESCRIBE(SoundOnDisable, Component) {
    FIELD(SoundEventOnDisable);
}

void SoundOnDisable::OnDisable() {
    SoundEngine::PostEvent(SoundEventOnDisable, Node());
}

DESCRIBE(SoundOnEnableDisable, Component) {
    FIELD(SoundOnEnable);
    FIELD(SoundOnDisable);
}

void SoundOnEnableDisable::OnEnable() {
    SoundEngine::PostEvent(SoundOnEnable, Node());
}

void SoundOnEnableDisable::OnDisable() {
    SoundEngine::PostEvent(SoundOnDisable, Node());
}

DESCRIBE(SoundOnWindow, Component) {
    FIELD(OnWindowOpenSound);
    FIELD(OnWindowCloseSound);
}

// Sounds at every enabling, so a window that is hidden and shown again repeats it, while the
// closing sound comes once.
void SoundOnWindow::OnEnable() {
    SoundEngine::PostEvent(OnWindowOpenSound, Node());
}

void SoundOnWindow::OnDestroy() {
    SoundEngine::PostEvent(OnWindowCloseSound, Node());
}

DESCRIBE(SoundLoopOnEnable, Component) {
    FIELD(SoundLoop);
}

void SoundLoopOnEnable::OnEnable() {
    // The id singles out this playback, so that disabling stops it and not the same event started
    // by another object.
    _soundLoopId = SoundEngine::PostEvent(SoundLoop, Node());
}

void SoundLoopOnEnable::OnDisable() {
    SoundEngine::StopPlayingId(_soundLoopId);
}

DESCRIBE(SoundStateOnEnableDisable, Component) {
    FIELD(StateOnEnable);
    FIELD(StateOnDisable);
}

void SoundStateOnEnableDisable::OnEnable() {
    Apply(StateOnEnable);
}

void SoundStateOnEnableDisable::OnDisable() {
    Apply(StateOnDisable);
}

DESCRIBE(SoundQuestState, Component) {
    FIELD(QuestMusic);
}

void SoundQuestState::OnEnable() {
    // Both states are read before either is changed; otherwise OnDisable would restore the quest's
    // own states.
    _currentMetaGameState = SoundEngine::GetState(ST_GAME::GROUP);
    _currentMetaMusic = SoundEngine::GetState(ST_MUSIC::GROUP);
    // Only the id of QuestMusic is used, under the music group, so the reference has to be a state
    // of that group. Without one, the mansion music plays.
    SoundEngine::SetState(ST_MUSIC::GROUP, QuestMusic.IsValid() ? QuestMusic.Id() : ST_MUSIC::STATE::MUS_QUEST_MANSION);
    SoundEngine::SetState(ST_GAME::GROUP, ST_GAME::STATE::QUEST);
}

void SoundQuestState::OnDisable() {
    SoundEngine::SetState(ST_GAME::GROUP, _currentMetaGameState);
    SoundEngine::SetState(ST_MUSIC::GROUP, _currentMetaMusic);
}

DESCRIBE(MuteChannelOnEnable, Component) {
    FIELD(Channel);
    FIELD(UnmuteOnDisable);
}

void MuteChannelOnEnable::OnEnable() {
    SoundManager::SwitchChannel(Channel, false);
}

void MuteChannelOnEnable::OnDisable() {
    // By default the channel stays off after the object has gone. With the flag set it is switched
    // on, whatever it was before OnEnable.
    if (UnmuteOnDisable)
        SoundManager::SwitchChannel(Channel, true);
}

DESCRIBE(SoundOnAnimation::AnimationEvent) {
    FIELD(Name);
    FIELD(Event);
}

DESCRIBE(SoundOnAnimation, Component) {
    FIELD(AnimationEvents);
    COMMAND(PlayClip);
}

void SoundOnAnimation::PlayClip(const std::string& clipName) {
    // The first entry with the name wins, so a duplicate further down is never played. A name
    // without an entry is ignored.
    if (const auto entry = std::ranges::find(AnimationEvents, clipName, &AnimationEvent::Name);
        entry != AnimationEvents.end())
        SoundEngine::PostEvent(entry->Event, Node());
}

DESCRIBE(SoundParamSet, Component) {
    FIELD(SoundParam);
}

void SoundParamSet::SetNewValue(float value, float minValue, float maxValue) {
    // A value of 30 in a range from 20 to 60 is sent as 0.25.
    if (SoundParam.IsValid())
        SoundEngine::SetRTPCValue(SoundParam.Id(), InverseLerp(minValue, maxValue, value));
}

} // namespace TansyBrook
