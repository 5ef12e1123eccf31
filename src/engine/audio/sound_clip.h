#pragma once

#include "runtime/objects/object.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a file keeps its samples, already in the layout that the device plays.
struct SampleSpan {
    std::filesystem::path File;
    /// Of the first sample, in bytes.
    uint64_t Offset = 0;
    uint64_t Frames = 0;
};

/// A sound: 16-bit samples, left and right in turn. Its key is its path below Sounds/, such as "Ui/Press".
class SoundClip : public virtual Object {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    /// A clip as the baker writes it that is longer than this, such as a piece of music, is streamed: loading it reads
    /// only its header, and a SoundStream reads its samples as it plays. A shorter one is read whole, so that it starts
    /// at once.
    static constexpr float StreamedSeconds = 10;

    /// Takes a WAV file of any rate and layout; throws for anything else. A file whose data is cut short plays what it
    /// has.
    explicit SoundClip(const std::filesystem::path& file);

    bool IsStreamed() const { return _span && Seconds() > StreamedSeconds; }
    /// Empty for a streamed clip. A file in the played layout is read on the first call, which a game without a device
    /// never makes; that read throws if the file has gone.
    std::span<const int16_t> Samples() const;
    /// Where the file has the samples, if it has them in the played layout, as a streamed clip does.
    const std::optional<SampleSpan>& Span() const { return _span; }
    float Seconds() const { return static_cast<float>(_frames) / SampleRate; }

private:
    void Convert(std::string_view wav);

    std::optional<SampleSpan> _span;
    uint64_t _frames = 0;
    mutable std::vector<int16_t> _samples;
};

} // namespace Engine
