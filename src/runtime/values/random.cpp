/*
 * Derives each draw of a Random from one 64-bit state, which NextBits advances by a constant and
 * then scrambles. The same seed therefore repeats results only if the calls come in the same order
 * and number; adding a draw anywhere shifts the later ones.
 */
#include "runtime/values/random.h"

#include "runtime/objects/game_local.h"
#include "runtime/objects/runtime.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

struct SharedRandom {
    Random Source{Runtime::Current().Options().Seed};
};

template <class Vector>
Vector InsideUnitBall(Random& random) {
    // Picks points in the enclosing square or cube until one falls inside the ball, which keeps
    // them evenly spread. The number of draws used therefore varies.
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = random.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

Random& Random::Shared() {
    return GameLocal<SharedRandom>().Source;
}

uint64_t Random::UnpredictableSeed() {
    std::random_device device;
    return std::uniform_int_distribution<uint64_t>()(device);
}

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest of them lets the result
    // reach 1.
    constexpr uint64_t Steps = (1 << 24) - 1;
    return static_cast<float>(NextBits() & Steps) / Steps;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so the state does not advance; Index would throw for a width of 0.
    if (min == max)
        return min;
    // The difference may not fit in an int, as from -2000000000 to 2000000000. A reversed range
    // counts down: Range(5, 2) gives 5, 4 or 3.
    const int64_t width = int64_t{max} - min;
    const auto step = static_cast<int64_t>(Index(static_cast<size_t>(std::abs(width))));
    return static_cast<int>(width > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    // Rounding in the interpolation could step past an end; min and max order the bounds for a
    // reversed range.
    return std::clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

size_t Random::Index(size_t count) {
    if (count == 0)
        throw std::out_of_range("There is nothing to pick from");
    return NextBits() % count;
}

Vector2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vector2>(*this);
}

Vector3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vector3>(*this);
}

} // namespace Engine
