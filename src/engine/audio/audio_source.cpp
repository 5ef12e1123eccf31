/*
 * Plays a component's clip through Audio, as a sound built from its fields, and keeps the playing
 * id to stop or query it.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(AudioSource, Component) {
    FIELD(Clip);
    FIELD(Bus);
    FIELD(Volume);
    FIELD(Loop);
    COMMAND(Play);
    COMMAND(Stop);
}

void AudioSource::Play() {
    // Start passes over stopped playbacks, so a looping clip begins anew instead of returning the
    // old id.
    Stop();
    _playingId = Audio::Current().Play({.Clips = {Clip}, .Bus = Bus, .Volume = Volume, .Loop = Loop}, this);
}

void AudioSource::Stop() {
    Audio::Current().Stop(_playingId);
}

bool AudioSource::IsPlaying() const {
    return Audio::Current().IsPlaying(_playingId);
}

void AudioSource::Validate() const {
    if (!Clip.empty())
        Assets::Current().Load<SoundClip>(Clip);
}

} // namespace Engine
