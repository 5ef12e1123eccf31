#include "runtime/values/noise.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "runtime/values/math.h"

namespace Engine {
namespace {

/// The largest value that gradients of unit length give in two dimensions, at the middle of a cell.
constexpr float Peak = std::numbers::sqrt2_v<float> / 2;

/// A gradient of unit length for a corner of the lattice, fixed by its coordinates.
Vector2 GradientAt(int32_t x, int32_t y) {
    uint32_t hash = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u;
    hash ^= hash >> 15;
    hash *= 0x2c1b3c6du;
    hash ^= hash >> 12;
    const float angle = static_cast<float>(hash & 0xffffu) / 65536.0f * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    const float cellX = std::floor(x), cellY = std::floor(y);
    const auto x0 = static_cast<int32_t>(cellX), y0 = static_cast<int32_t>(cellY);
    const Vector2 inside{x - cellX, y - cellY};
    const auto corner = [&](int dx, int dy) {
        return glm::dot(GradientAt(x0 + dx, y0 + dy), inside - Vector2(float(dx), float(dy)));
    };
    const float u = Fade(inside.x), v = Fade(inside.y);
    const float bottom = LerpUnclamped(corner(0, 0), corner(1, 0), u);
    const float top = LerpUnclamped(corner(0, 1), corner(1, 1), u);
    return Clamp01(0.5f + LerpUnclamped(bottom, top, v) / (2 * Peak));
}

} // namespace Engine
