#pragma once

#include "runtime/values/math.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// A seedable source of chance. One seed gives the same draws on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The running game's source, seeded from its options. Main thread only.
    static Random& Shared();
    /// A seed that differs from run to run.
    static uint64_t UnpredictableSeed();

    uint64_t NextBits();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to below `count`; throws std::out_of_range for a count of 0.
    size_t Index(size_t count);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), static_cast<ptrdiff_t>(Index(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (size_t count = std::size(list); count > 1; --count)
            swap(list[count - 1], list[Index(count)]);
    }

private:
    uint64_t _state;
};

} // namespace Engine
