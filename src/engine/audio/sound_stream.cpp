/*
 * Plays long clips from disk without holding up the mixer. SoundStreamReader's thread calls Fill
 * on its streams in turn, which reads frames from the file into a ring, while the mixer's side
 * calls Take to copy them out. The two share only atomic counters: Fill alone advances _written
 * and Take alone advances _taken, so their difference is what is ready to play. Both only grow,
 * and their remainder by the ring's size gives the position in it.
 */
#include "engine/audio/sound_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr size_t Channels = SoundClip::Channels;
constexpr size_t FrameBytes = Channels * sizeof(int16_t);
/// A stream holds a second, so a reader that comes round this often keeps well ahead of the mixer.
constexpr auto ReadEvery = std::chrono::milliseconds(20);

} // namespace

// The ring is rounded down to whole frames but holds at least one: a capacity of 5 samples gives
// 4, and 1 gives 2. Fill relies on this, as it writes whole frames up to the ring's end.
SoundStream::SoundStream(SampleSpan span, bool loop, size_t capacity)
    : _span(std::move(span)),
      _isLoop(loop),
      _file(open(_span.File.c_str(), O_RDONLY | O_CLOEXEC)),
      _ring(std::max(capacity / Channels, size_t{1}) * Channels) {
    if (_file < 0)
        throw std::runtime_error(_span.File.string() + ": " + std::strerror(errno));
    // Without this, Fill would never return for a looping clip with no frames: it would go back to
    // frame 0 and read nothing, again and again.
    if (_span.Frames == 0)
        _isComplete = true;
}

SoundStream::~SoundStream() {
    close(_file);
}

void SoundStream::Fill() {
    while (!_isComplete.load(std::memory_order_relaxed)) {
        const uint64_t written = _written.load(std::memory_order_relaxed);
        // The acquire pairs with the release in Take, so that samples are overwritten only after
        // they have been copied out.
        const size_t free = _ring.size() - (written - _taken.load(std::memory_order_acquire));
        if (free < Channels)
            return;
        if (_nextFrame == _span.Frames) {
            if (!_isLoop) {
                _isComplete.store(true, std::memory_order_release);
                return;
            }
            _nextFrame = 0;
        }
        const size_t start = written % _ring.size();
        // One pass stops at the free space, the ring's end or the clip's end, whichever is
        // nearest. With a ring of 8 samples, 6 written and 4 taken, 6 are free but only 2 lie
        // before the ring's end, so it reads one frame, and the next pass goes on from the ring's
        // start.
        const size_t frames = std::min({free, _ring.size() - start, (_span.Frames - _nextFrame) * Channels}) / Channels;
        auto* const into = reinterpret_cast<char*>(_ring.data() + start);
        const off_t from = static_cast<off_t>(_span.Offset + _nextFrame * FrameBytes);
        size_t done = 0;
        while (done < frames * FrameBytes) {
            const ssize_t count =
                pread(_file, into + done, frames * FrameBytes - done, from + static_cast<off_t>(done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                Fail(count < 0 ? std::strerror(errno) : "it ends before its samples do");
                // Whole frames that were read still play.
                _written.store(written + done / FrameBytes * Channels, std::memory_order_release);
                _isComplete.store(true, std::memory_order_release);
                return;
            }
            done += static_cast<size_t>(count);
        }
        _nextFrame += frames;
        // Stored after the samples are in the ring, so that Take never sees a count that covers
        // unread ones.
        _written.store(written + frames * Channels, std::memory_order_release);
    }
}

void SoundStream::Take(std::span<int16_t> samples) {
    const uint64_t taken = _taken.load(std::memory_order_relaxed);
    const size_t count = std::min<uint64_t>(samples.size(), _written.load(std::memory_order_acquire) - taken);
    const size_t start = taken % _ring.size();
    const size_t first = std::min(count, _ring.size() - start);
    std::copy_n(_ring.begin() + static_cast<ptrdiff_t>(start), first, samples.begin());
    std::copy_n(_ring.begin(), count - first, samples.begin() + static_cast<ptrdiff_t>(first));
    std::fill(samples.begin() + static_cast<ptrdiff_t>(count), samples.end(), int16_t{0});
    _taken.store(taken + count, std::memory_order_release);
}

bool SoundStream::HasEnded() const {
    // _isComplete is checked first: once it is set, _written no longer changes, so equal counts
    // mean that nothing more will come.
    return _isComplete.load(std::memory_order_acquire) &&
           _taken.load(std::memory_order_acquire) == _written.load(std::memory_order_acquire);
}

std::string SoundStream::TakeFault() {
    // Fail writes the text before it sets the flag, so whoever sees the flag set can take the text
    // without a lock.
    return _hasFault.exchange(false, std::memory_order_acquire) ? std::move(_fault) : std::string();
}

void SoundStream::Fail(std::string fault) {
    _fault = _span.File.string() + ": " + std::move(fault);
    _hasFault.store(true, std::memory_order_release);
}

// The thread is the last member, so it starts once the lock and the list exist, and on destruction
// it is stopped and joined before they go.
SoundStreamReader::SoundStreamReader() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

SoundStreamReader::~SoundStreamReader() = default;

void SoundStreamReader::Add(std::shared_ptr<SoundStream> stream) {
    {
        const std::lock_guard lock(_mutex);
        _streams.push_back(std::move(stream));
    }
    _wake.notify_one();
}

// The thread may still be filling the stream from its copy of the list when this returns; that
// copy keeps the stream alive until the pass is over.
void SoundStreamReader::Remove(const std::shared_ptr<SoundStream>& stream) {
    const std::lock_guard lock(_mutex);
    std::erase(_streams, stream);
}

void SoundStreamReader::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        // Filled outside the lock, so that a slow disk holds up nobody but this thread.
        const std::vector<std::shared_ptr<SoundStream>> streams = _streams;
        lock.unlock();
        for (const std::shared_ptr<SoundStream>& stream : streams)
            stream->Fill();
        lock.lock();
        if (_streams.empty())
            _wake.wait(lock, stop, [this] { return !_streams.empty(); });
        else // Only a stop ends this wait early.
            _wake.wait_for(lock, stop, ReadEvery, [] { return false; });
    }
}

} // namespace Engine
