#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace Engine {

/// A number that no earlier call gave: for telling one state of a changing thing from every other, even once the
/// thing is gone and another stands in its memory.
inline uint64_t NewStamp() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

/// Whether two keys, the bytes of everything some pixels depend on, are the same. Compared as a whole: the standard
/// comparison goes byte by byte, which for a frame's key costs the main thread a good part of a draw call.
inline bool SameKey(std::span<const std::byte> a, std::span<const std::byte> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

} // namespace Engine
