#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A number that no earlier call gave: for telling one state of a changing thing from every other, even once the
/// thing is gone and another stands in its memory.
inline uint64_t NewStamp() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

} // namespace Engine
