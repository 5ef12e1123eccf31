#pragma once

#include "runtime/objects/object.h"

#include <memory>
#include <optional>

namespace Engine {

class SoundClip;

/// The sound card, as a few dozen channels that each play a clip at a gain. A change of gain is smoothed, so it makes
/// no click.
class AudioDevice {
public:
    /// Null, with a line in the console, when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// The channel, which is the caller's until Release; none when all are taken.
    std::optional<int> Play(const Ref<SoundClip>& clip, bool loop, float gain);
    bool IsPlaying(int channel) const;
    void SetGain(int channel, float gain);
    /// Silences the channel and frees it.
    void Release(int channel);

private:
    struct Channel;

    AudioDevice();

    std::unique_ptr<Channel[]> _channels;
};

} // namespace Engine
