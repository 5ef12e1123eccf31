#include "engine/audio/sound_clip.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/content_store.h"

#include <cstring>

#include <SDL.h>
#include <sys/mman.h>

namespace Engine {

namespace {

Ref<Object> LoadClip(const AssetSource& source) {
    const std::optional<std::filesystem::path> file = ContentStore::Current().Find(source.File);
    if (!file)
        throw std::runtime_error("its file is missing");
    return New<SoundClip>(*file);
}

std::shared_ptr<void> MapFile(const std::filesystem::path& path, size_t size) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    void* start = file ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0) : MAP_FAILED;
    if (start == MAP_FAILED)
        throw std::runtime_error(size == 0 ? "not a WAV file" : std::strerror(errno));
    return {start, [size](void* mapped) { munmap(mapped, size); }};
}

/// The samples of a file that holds nothing else and needs no conversion; none for any other file.
std::span<const int16_t> PlayableSamples(std::string_view wav) {
    constexpr uint16_t FrameBytes = SoundClip::Channels * sizeof(int16_t);
    struct Header {
        char Riff[4] = {'R', 'I', 'F', 'F'};
        uint32_t RiffBytes;
        char WaveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        uint32_t FormatBytes = 16;
        uint16_t Pcm = 1, Channels = SoundClip::Channels;
        uint32_t Rate = SoundClip::SampleRate, BytesPerSecond = Rate * FrameBytes;
        uint16_t Alignment = FrameBytes, Bits = 16;
        char Data[4] = {'d', 'a', 't', 'a'};
        uint32_t DataBytes;
    };
    const Header expected{.RiffBytes = uint32_t(wav.size() - 8), .DataBytes = uint32_t(wav.size() - sizeof(Header))};
    if (!wav.starts_with({reinterpret_cast<const char*>(&expected), sizeof expected}))
        return {};
    return {reinterpret_cast<const int16_t*>(wav.data() + sizeof expected),
            size_t{expected.DataBytes} / FrameBytes * SoundClip::Channels};
}

} // namespace

ASSET_LOADER(SoundClip, {.Folder = "Sounds/", .Extensions = {".wav"}, .Load = LoadClip});

SoundClip::SoundClip(const std::filesystem::path& file) {
    const size_t size = file_size(file);
    _mapping = MapFile(file, size);
    const std::string_view wav(static_cast<const char*>(_mapping.get()), size);
    _samples = PlayableSamples(wav);
    if (_samples.empty()) {
        Convert(wav);
        _mapping.reset();
    }
}

void SoundClip::Convert(std::string_view wav) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), wav.size()), 1, &format, &data, &size))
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
    _converted.assign(samples, samples + size / (Channels * sizeof(int16_t)) * Channels);
    _samples = _converted;
    if (_samples.empty())
        throw std::runtime_error("it has no samples");
}

} // namespace Engine
