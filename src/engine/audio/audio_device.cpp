#include "engine/audio/audio_device.h"

#include "engine/audio/sound_clip.h"
#include "runtime/objects/console.h"

#include <algorithm>
#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {

namespace {

constexpr int ChannelCount = 48;
constexpr int BufferFrames = 512;
/// The gain crosses its whole range in 10 ms.
constexpr float GainStep = 100.0f / (SoundClip::SampleRate * SoundClip::Channels);
/// Long enough for the mixer to have taken the gain down to 0.
constexpr int ReleaseMilliseconds = 60;

} // namespace

struct AudioDevice::Channel {
    /// Runs on the mixer's thread.
    static void ApplyGain(int, void* stream, int bytes, void* self) {
        Channel& channel = *static_cast<Channel*>(self);
        const float target = channel.TargetGain;
        int16_t* sample = static_cast<int16_t*>(stream);
        for (const int16_t* end = sample + bytes / sizeof(int16_t); sample != end; ++sample) {
            channel.Gain += std::clamp(target - channel.Gain, -GainStep, GainStep);
            *sample = static_cast<int16_t>(*sample * channel.Gain);
        }
    }

    bool IsTaken = false;
    /// Keeps the samples that the mixer reads until the channel is used again.
    Ref<SoundClip> Clip;
    Mix_Chunk Chunk{};
    std::atomic<float> TargetGain = 0;
    float Gain = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver &&
        Mix_OpenAudioDevice(SoundClip::SampleRate, AUDIO_S16SYS, SoundClip::Channels, BufferFrames, nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice());
    Console::Log(std::string("[Audio] Playing without sound: ") + SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice() : _channels(std::make_unique<Channel[]>(ChannelCount)) {
    Mix_AllocateChannels(ChannelCount);
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> AudioDevice::Play(const Ref<SoundClip>& clip, bool loop, float gain) {
    for (int index = 0; index < ChannelCount; ++index) {
        Channel& channel = _channels[index];
        if (channel.IsTaken || IsPlaying(index))
            continue;
        channel.IsTaken = true;
        channel.Clip = clip;
        channel.Chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->Samples().data())),
                         .alen = static_cast<Uint32>(clip->Samples().size_bytes()),
                         .volume = MIX_MAX_VOLUME};
        SetGain(index, gain);
        channel.Gain = channel.TargetGain;
        Mix_UnregisterAllEffects(index);
        Mix_RegisterEffect(index, Channel::ApplyGain, nullptr, &channel);
        Mix_PlayChannel(index, &channel.Chunk, loop ? -1 : 0);
        return index;
    }
    return {};
}

bool AudioDevice::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void AudioDevice::SetGain(int channel, float gain) {
    _channels[channel].TargetGain = std::clamp(gain, 0.0f, 1.0f);
}

void AudioDevice::Release(int channel) {
    SetGain(channel, 0);
    Mix_ExpireChannel(channel, ReleaseMilliseconds);
    _channels[channel].IsTaken = false;
}

} // namespace Engine
