#pragma once

#include "runtime/object.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A decoded sound: 16-bit samples, left and right in turn. Its key is its path below Sounds/, such as "Ui/Press".
class SoundClip : public virtual Object {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    /// Takes a WAV file of any rate and layout; throws for anything else.
    explicit SoundClip(std::string_view wav);

    std::span<const int16_t> Samples() const { return _samples; }
    float Seconds() const { return static_cast<float>(_samples.size()) / (Channels * SampleRate); }

private:
    std::vector<int16_t> _samples;
};

} // namespace Engine
