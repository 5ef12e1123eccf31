#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/sound_reference.h"

namespace TansyBrook {

/// The game's way to its sounds. The ids are in sound_ids.h; `object` is the scene object that a sound belongs to.
namespace SoundEngine {

/// Gives the playing id. `onEnd` is called once the sound is over.
uint32_t PostEvent(uint32_t eventId, const Ref<Object>& object, const Callback<void()>& onEnd = {});
uint32_t PostEvent(std::string_view eventName, const Ref<Object>& object = nullptr);
/// Does nothing when the reference is not set.
uint32_t PostEvent(const SoundEventReference& event, const Ref<Object>& object);
void StopPlayingId(uint32_t playingId);

void SetState(uint32_t group, uint32_t state);
uint32_t GetState(uint32_t group);

/// Sets the global value, or the value for one object.
void SetRTPCValue(uint32_t parameter, float value, const Ref<Object>& object = nullptr);
void ResetRTPCValue(uint32_t parameter);

AudioResult LoadBank(std::string_view name, uint32_t& bankId);

} // namespace SoundEngine

enum class SoundType { Effects = 0, Music = 1 };

/// Mutes and unmutes the music and the effects.
namespace SoundManager {

constexpr std::string_view MuteMusicEventKey = "Mute_Music";
constexpr std::string_view UnMuteMusicEventKey = "UnMute_Music";
constexpr std::string_view MuteSfxEventKey = "Mute_SFX";
constexpr std::string_view UnMuteSfxEventKey = "UnMute_SFX";

void Mute();
void Unmute();
void SwitchChannel(SoundType type, bool isEnabled);

} // namespace SoundManager
} // namespace TansyBrook
