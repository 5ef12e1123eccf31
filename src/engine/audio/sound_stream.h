#pragma once

#include "engine/audio/sound_clip.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

/// A clip read from its file a little ahead of the mixer, into a ring of samples. One thread fills it and another
/// takes from it, and neither ever waits for the other: what has not been read in time is taken as silence.
class SoundStream {
public:
    /// One second.
    static constexpr size_t DefaultCapacity = size_t(SoundClip::SampleRate) * SoundClip::Channels;

    /// Opens the file, which throws if it cannot. The capacity is in samples, a whole number of frames.
    SoundStream(SampleSpan span, bool loop, size_t capacity = DefaultCapacity);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Reads until the ring is full or the clip has been read to its end. One thread at a time.
    void Fill();
    /// Copies out the next samples, and silence for those not read yet. One thread at a time, maybe not the filler.
    void Take(std::span<int16_t> samples);
    /// Once a clip that does not loop has been taken to its end, or a read has failed and what it left is taken.
    bool HasEnded() const;
    /// Why the file could not be read, once; then empty.
    std::string TakeFault();

private:
    void Fail(std::string fault);

    const SampleSpan _span;
    const bool _isLoop;
    int _file;
    std::vector<int16_t> _ring;
    /// Counts of samples since the start, which the ring holds modulo its size.
    std::atomic<uint64_t> _written = 0;
    std::atomic<uint64_t> _taken = 0;
    /// No more will be written.
    std::atomic<bool> _isComplete = false;
    /// The filler's own.
    uint64_t _nextFrame = 0;
    std::string _fault;
    std::atomic<bool> _hasFault = false;
};

/// A thread that keeps streams filled while they play.
class SoundStreamReader {
public:
    SoundStreamReader();
    ~SoundStreamReader();

    /// Fill the stream first, so that it has something to play before the thread comes round to it, some milliseconds
    /// later.
    void Add(std::shared_ptr<SoundStream> stream);
    void Remove(const std::shared_ptr<SoundStream>& stream);

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<std::shared_ptr<SoundStream>> _streams;
    std::jthread _thread;
};

} // namespace Engine
