#pragma once

#include "runtime/objects/object.h"

#include <memory>
#include <optional>

namespace Engine {

class SoundClip;
class SoundStreamReader;

/// The sound card, as a few dozen channels that each play a clip at a gain. A change of gain is smoothed, so it makes
/// no click. A streamed clip is read ahead of the mixer on a thread of its own, so the mixer never waits for the disk.
class AudioDevice {
public:
    /// Null, with a line in the console, when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// The channel, which is the caller's until Release; none when all are taken, or when a streamed clip's file
    /// cannot be opened, which is logged.
    std::optional<int> Play(const Ref<SoundClip>& clip, bool loop, float gain);
    /// A streamed clip that can no longer be read is logged, and ends with what was read.
    bool IsPlaying(int channel) const;
    void SetGain(int channel, float gain);
    /// Silences the channel and frees it.
    void Release(int channel);

private:
    struct Channel;

    AudioDevice();

    std::unique_ptr<Channel[]> _channels;
    std::unique_ptr<int16_t[]> _silence;
    std::unique_ptr<SoundStreamReader> _reader;
};

} // namespace Engine
