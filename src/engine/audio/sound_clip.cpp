/*
 * Turns a WAV file into the 16-bit stereo samples at 44100 Hz that the device plays. PlayedSpan
 * first walks the chunks of the file, and if its format is already the played one, the constructor
 * keeps only where the samples are and how many. Samples then reads them on demand, unless the
 * clip is long enough to be streamed. Other files go through Convert, which decodes the whole of
 * them at once with SDL, so such a clip has no span and is not streamed, however long it is.
 */
#include "engine/audio/sound_clip.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/content_store.h"
#include "runtime/data/files.h"

#include <cstring>

#include <SDL.h>

namespace Engine {

namespace {

Ref<Object> LoadClip(const AssetSource& source) {
    const std::optional<std::filesystem::path> file = ContentStore::Current().Find(source.File);
    if (!file)
        throw std::runtime_error("its file is missing");
    return New<SoundClip>(*file);
}

constexpr uint64_t FrameBytes = SoundClip::Channels * sizeof(int16_t);

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool ReadAt(std::FILE* file, uint64_t offset, void* into, size_t bytes) {
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 && std::fread(into, 1, bytes, file) == bytes;
}

// Goes from the last byte, the highest, down to the first: 44 AC 00 00 in hex gives 0xAC44, which
// is 44100. The cast to uint8_t keeps a byte above 0x7F from being sign-extended where char is
// signed.
uint32_t LittleEndian32(const char* bytes) {
    uint32_t value = 0;
    for (int index = 3; index >= 0; --index)
        value = value << 8 | static_cast<uint8_t>(bytes[index]);
    return value;
}

/// The samples of a file that holds them as they are played; none for any other file.
std::optional<SampleSpan> PlayedSpan(const std::filesystem::path& path, std::FILE* file, uint64_t size) {
    // Laid out like the first 16 bytes of a "fmt " chunk, with no padding between the fields, so
    // that one memcmp checks them together. The rates must agree too: 44100 frames of 4 bytes make
    // 176400 bytes a second.
    struct Format {
        uint16_t Pcm = 1, Channels = SoundClip::Channels;
        uint32_t Rate = SoundClip::SampleRate, BytesPerSecond = Rate * Channels * 2;
        uint16_t Alignment = Channels * 2, Bits = 16;
    };
    char riff[12];
    if (!ReadAt(file, 0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return {};
    bool isPlayed = false;
    for (uint64_t at = sizeof riff; at + 8 <= size;) {
        char chunk[8];
        if (!ReadAt(file, at, chunk, sizeof chunk))
            return {};
        const uint32_t bytes = LittleEndian32(chunk + 4);
        at += sizeof chunk;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            const Format expected;
            char format[sizeof expected];
            isPlayed = bytes >= sizeof format && ReadAt(file, at, format, sizeof format) &&
                       std::memcmp(format, &expected, sizeof format) == 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format has to come before the data and match; otherwise the file is left to
            // Convert.
            if (!isPlayed)
                return {};
            // The size in the header may exceed what the file holds, so the smaller one counts, in
            // whole frames: 4000 bytes declared with 1002 left give 250 frames, and the last 2
            // bytes are dropped.
            return SampleSpan{.File = path, .Offset = at, .Frames = std::min<uint64_t>(bytes, size - at) / FrameBytes};
        }
        // Chunks take an even number of bytes.
        at += bytes + (bytes & 1);
    }
    return {};
}

} // namespace

ASSET_LOADER(SoundClip, {.Folder = "Sounds/", .Extensions = {".wav"}, .Load = LoadClip});

SoundClip::SoundClip(const std::filesystem::path& file) {
    const File stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream)
        throw std::runtime_error(std::strerror(errno));
    _span = PlayedSpan(file, stream.get(), file_size(file));
    if (!_span) {
        Convert(ReadFile(file));
        return;
    }
    _frames = _span->Frames;
    if (_frames == 0)
        throw std::runtime_error("it has no samples");
}

std::span<const int16_t> SoundClip::Samples() const {
    if (!_samples.empty() || IsStreamed())
        return _samples;
    const File stream(std::fopen(_span->File.c_str(), "rb"), std::fclose);
    // Read into a local vector first, so that a failed read leaves _samples empty and the next
    // call tries again.
    std::vector<int16_t> samples(_frames * Channels);
    if (!stream || !ReadAt(stream.get(), _span->Offset, samples.data(), _frames * FrameBytes))
        throw std::runtime_error(_span->File.string() + ": its samples cannot be read");
    _samples = std::move(samples);
    return _samples;
}

void SoundClip::Convert(std::string_view wav) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), wav.size()), 1, &format, &data, &size))
        throw std::runtime_error("not a WAV file");
    // Keeps the pointer that SDL allocated, since data may point into converted further down.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, Channels,
                          SampleRate) < 0)
        throw std::runtime_error(SDL_GetError());
    std::vector<Uint8> converted;
    if (conversion.needed) {
        converted.assign(data, data + size);
        // SDL converts in place, so the buffer needs room for the largest intermediate step,
        // len_mult times the input; len_cvt then tells how much of it is the result.
        converted.resize(size_t{size} * conversion.len_mult);
        conversion.buf = data = converted.data();
        conversion.len = size;
        if (SDL_ConvertAudio(&conversion) < 0)
            throw std::runtime_error(SDL_GetError());
        size = conversion.len_cvt;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(data);
    _frames = size / FrameBytes;
    _samples.assign(samples, samples + _frames * Channels);
    if (_samples.empty())
        throw std::runtime_error("it has no samples");
}

} // namespace Engine
