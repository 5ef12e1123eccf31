#include "engine/audio/sound_clip.h"

#include "engine/assets/asset_loader.h"

#include <memory>

#include <SDL.h>

namespace Engine {

namespace {

Ref<Object> LoadClip(const AssetSource& source) {
    return New<SoundClip>(source.Bytes());
}

} // namespace

ASSET_LOADER(SoundClip, {.Folder = "Sounds/", .Extensions = {".wav"}, .Load = LoadClip});

SoundClip::SoundClip(std::string_view wav) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (wav.empty() || !SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), wav.size()), 1, &format, &data, &size))
        throw std::runtime_error("not a WAV file");
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, Channels,
                          SampleRate) < 0)
        throw std::runtime_error(SDL_GetError());
    std::vector<Uint8> converted;
    if (conversion.needed) {
        converted.assign(data, data + size);
        converted.resize(size_t{size} * conversion.len_mult);
        conversion.buf = data = converted.data();
        conversion.len = size;
        if (SDL_ConvertAudio(&conversion) < 0)
            throw std::runtime_error(SDL_GetError());
        size = conversion.len_cvt;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(data);
    _samples.assign(samples, samples + size / (Channels * sizeof(int16_t)) * Channels);
    if (_samples.empty())
        throw std::runtime_error("it has no samples");
}

} // namespace Engine
