#include "engine/audio/audio_device.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"
#include "runtime/objects/console.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <ranges>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine {

namespace {

constexpr int ChannelCount = 48;
constexpr size_t BufferFrames = 512;
/// The gain crosses its whole range in 10 ms.
constexpr float GainStep = 100.0f / (SoundClip::SampleRate * SoundClip::Channels);
/// Long enough for the mixer to have taken the gain down to 0.
constexpr int ReleaseMilliseconds = 60;

/// The sound library of Linux writes its complaints straight to the terminal, eight lines where there is no sound card.
/// They belong in the console with the rest.
void ConsoleForAlsa(const char* file, int line, const char*, int, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Console::Log(fmt::format("[Audio] ALSA: {} ({}:{})", text, file ? file : "", line));
}

void TakeAlsaComplaints() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The same library that the sound driver loads later, if it is there at all.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (const auto setHandler =
            alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        setHandler(&ConsoleForAlsa);
}

/// SDL_mixer and the libraries it needs would cost each start several milliseconds of loading before the game could
/// begin, so the device loads it as it opens, on its own thread, and it stays until the process ends.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
    decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
    /// Empty once it can be used.
    std::string WhyNot;

    static const Mixer& Loaded() {
        static const Mixer mixer = Load();
        return mixer;
    }

private:
    template <class T>
    static bool Find(void* library, T& function, const char* name) {
        function = reinterpret_cast<T>(dlsym(library, name));
        return function != nullptr;
    }

    static Mixer Load() {
        Mixer mixer;
        void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            mixer.WhyNot = fmt::format("Cannot load SDL_mixer: {}", dlerror());
            return mixer;
        }
        const bool found = Find(library, mixer.OpenAudioDevice, "Mix_OpenAudioDevice") &&
                           Find(library, mixer.AllocateChannels, "Mix_AllocateChannels") &&
                           Find(library, mixer.CloseAudio, "Mix_CloseAudio") &&
                           Find(library, mixer.Playing, "Mix_Playing") &&
                           Find(library, mixer.UnregisterAllEffects, "Mix_UnregisterAllEffects") &&
                           Find(library, mixer.RegisterEffect, "Mix_RegisterEffect") &&
                           Find(library, mixer.PlayChannel, "Mix_PlayChannel") &&
                           Find(library, mixer.ExpireChannel, "Mix_ExpireChannel");
        if (!found)
            mixer.WhyNot = "SDL_mixer lacks a function it should have";
        return mixer;
    }
};

/// Loaded by AudioDevice::Open, before any device is made.
const Mixer& Mix() {
    return Mixer::Loaded();
}

} // namespace

struct AudioDevice::Channel {
    /// Runs on the mixer's thread, in place of the silence that a streamed channel plays.
    static void TakeStream(int, void* stream, int bytes, void* self) {
        static_cast<Channel*>(self)->Stream->Take({static_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
    }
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
    /// Keep the samples that the mixer reads until the channel is used again.
    Ref<SoundClip> Clip;
    std::shared_ptr<SoundStream> Stream;
    Mix_Chunk Chunk{};
    std::atomic<float> TargetGain = 0;
    float Gain = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    TakeAlsaComplaints();
    if (!Mix().WhyNot.empty()) {
        Console::Log("[Audio] Playing without sound: " + Mix().WhyNot);
        Console::Notice("No sound device was found: the game plays without sound.");
        return nullptr;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix().OpenAudioDevice(SoundClip::SampleRate, AUDIO_S16SYS, SoundClip::Channels, int(BufferFrames),
                                           nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice());
    Console::Log(std::string("[Audio] Playing without sound: ") + SDL_GetError());
    Console::Notice("No sound device was found: the game plays without sound.");
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice()
    : _channels(std::make_unique<Channel[]>(ChannelCount)),
      _silence(std::make_unique<int16_t[]>(BufferFrames * SoundClip::Channels)),
      _reader(std::make_unique<SoundStreamReader>()) {
    Mix().AllocateChannels(ChannelCount);
}

AudioDevice::~AudioDevice() {
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> AudioDevice::Play(const Ref<SoundClip>& clip, bool loop, float gain) {
    const auto free = std::ranges::find_if(std::views::iota(0, ChannelCount), [this](int index) {
        return !_channels[index].IsTaken && !Mix().Playing(index);
    });
    if (*free == ChannelCount)
        return {};
    const int index = *free;
    std::shared_ptr<SoundStream> stream;
    // A stream plays over silence that loops until it is released.
    std::span<const int16_t> samples(_silence.get(), BufferFrames * SoundClip::Channels);
    if (!Console::Guard([&] {
            if (clip->IsStreamed())
                stream = std::make_shared<SoundStream>(*clip->Span(), loop);
            else
                samples = clip->Samples();
        }))
        return {};
    Channel& channel = _channels[index];
    channel.IsTaken = true;
    channel.Clip = clip;
    channel.Stream = stream;
    channel.Chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                     .alen = static_cast<Uint32>(samples.size_bytes()),
                     .volume = MIX_MAX_VOLUME};
    SetGain(index, gain);
    channel.Gain = channel.TargetGain;
    Mix().UnregisterAllEffects(index);
    if (stream) {
        stream->Fill();
        _reader->Add(stream);
        Mix().RegisterEffect(index, Channel::TakeStream, nullptr, &channel);
    }
    Mix().RegisterEffect(index, Channel::ApplyGain, nullptr, &channel);
    Mix().PlayChannel(index, &channel.Chunk, loop || stream ? -1 : 0);
    return index;
}

bool AudioDevice::IsPlaying(int channel) const {
    if (const std::shared_ptr<SoundStream>& stream = _channels[channel].Stream) {
        if (const std::string fault = stream->TakeFault(); !fault.empty())
            Console::Error("[Audio] Cannot read " + fault);
        if (stream->HasEnded())
            return false;
    }
    return Mix().Playing(channel) != 0;
}

void AudioDevice::SetGain(int channel, float gain) {
    _channels[channel].TargetGain = std::clamp(gain, 0.0f, 1.0f);
}

void AudioDevice::Release(int channel) {
    SetGain(channel, 0);
    Mix().ExpireChannel(channel, ReleaseMilliseconds);
    _channels[channel].IsTaken = false;
    if (_channels[channel].Stream)
        _reader->Remove(_channels[channel].Stream);
}

} // namespace Engine
