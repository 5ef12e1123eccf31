#pragma once

#include "runtime/objects/object.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A decoded sound: 16-bit samples, left and right in turn. Its key is its path below Sounds/, such as "Ui/Press".
class SoundClip : public virtual Object {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Takes a WAV file of any rate and layout; throws for anything else. One that is as the baker writes it is played
    /// straight from the file, so a piece of music takes no time to load and only what has been heard takes memory.
    explicit SoundClip(const std::filesystem::path& file);

    std::span<const int16_t> Samples() const { return _samples; }
    float Seconds() const { return static_cast<float>(_samples.size()) / (Channels * SampleRate); }

private:
    void Convert(std::string_view wav);

    // The samples lie in one of these two.
    std::shared_ptr<void> _mapping;
    std::vector<int16_t> _converted;
    std::span<const int16_t> _samples;
};

} // namespace Engine
