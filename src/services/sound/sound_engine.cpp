/*
 * Forwards sound calls to the current audio engine, which is looked up anew on each call, and
 * switches music and effects on or off on top of that. Switching a channel only posts a named
 * event, and no muted state is kept here.
 */
#include "services/sound/sound_engine.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(SoundType, Effects, Music);

uint32_t SoundEngine::PostEvent(uint32_t eventId, const Ref<Object>& object, const Callback<void()>& onEnd) {
    return Audio::Current().PostEvent(eventId, object, onEnd);
}

uint32_t SoundEngine::PostEvent(std::string_view eventName, const Ref<Object>& object) {
    return Audio::Current().PostEvent(eventName, object);
}

// An unset reference never reaches the audio engine and yields Audio::NotPlaying, so a caller may
// pass a sound that was left empty.
uint32_t SoundEngine::PostEvent(const SoundEventReference& event, const Ref<Object>& object) {
    return event.IsValid() ? PostEvent(event.Name, object) : Audio::NotPlaying;
}

void SoundEngine::StopPlayingId(uint32_t playingId) {
    Audio::Current().Stop(playingId);
}

void SoundEngine::SetState(uint32_t group, uint32_t state) {
    Audio::Current().SetState(group, state);
}

uint32_t SoundEngine::GetState(uint32_t group) {
    return Audio::Current().GetState(group);
}

void SoundEngine::SetRTPCValue(uint32_t parameter, float value, const Ref<Object>& object) {
    Audio::Current().SetParameter(parameter, value, object);
}

void SoundEngine::ResetRTPCValue(uint32_t parameter) {
    Audio::Current().ResetParameter(parameter);
}

// The id is computed from the name before the load starts, so bankId is filled in even when the
// result reports a failure.
AudioResult SoundEngine::LoadBank(std::string_view name, uint32_t& bankId) {
    bankId = SoundId(name);
    return Audio::Current().LoadBank(name);
}

void SoundManager::Mute() {
    SwitchChannel(SoundType::Music, false);
    SwitchChannel(SoundType::Effects, false);
}

void SoundManager::Unmute() {
    SwitchChannel(SoundType::Music, true);
    SwitchChannel(SoundType::Effects, true);
}

// Posts the event without an object. A value cast from outside the enum throws, and nothing is
// posted.
void SoundManager::SwitchChannel(SoundType type, bool isEnabled) {
    if (type == SoundType::Music)
        SoundEngine::PostEvent(isEnabled ? UnMuteMusicEventKey : MuteMusicEventKey);
    else if (type == SoundType::Effects)
        SoundEngine::PostEvent(isEnabled ? UnMuteSfxEventKey : MuteSfxEventKey);
    else
        throw std::out_of_range("type");
}

} // namespace TansyBrook
