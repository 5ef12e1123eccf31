/*
 * Halves pictures on the CPU, blending pairs along each row first and then pairs of rows. Each
 * blend rounds to whole bytes, so that order is part of the result.
 */
#include "engine/render/mip_levels.h"

namespace Engine {
namespace {

/// Halfway from one texel to the other, rounded as the driver's linear filter rounds it.
Color32 Midway(Color32 from, Color32 to) {
    // Halves round up whichever way the difference runs: 10 and 13 give 10 + (512 >> 8) = 12, and
    // 13 and 10 give 13 + (-256 >> 8) = 12.
    const auto channel = [](uint8_t a, uint8_t b) { return uint8_t(a + (((b - a) * 128 + 128) >> 8)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

std::vector<Color32> HalveRow(std::span<const Color32> row) {
    std::vector<Color32> half(row.size() / 2);
    for (size_t x = 0; x < half.size(); ++x)
        half[x] = Midway(row[2 * x], row[2 * x + 1]);
    return half;
}

void BlendRows(std::span<const Color32> lower, std::span<const Color32> upper, std::span<Color32> into) {
    // The length of `into` sets the count, so both rows must be at least as long.
    for (size_t x = 0; x < into.size(); ++x)
        into[x] = Midway(lower[x], upper[x]);
}

std::vector<Color32> HalveLevel(std::span<const Color32> level, Vector2Int size) {
    const Vector2Int halfSize = size / 2;
    std::vector<Color32> half(size_t(halfSize.x) * halfSize.y);
    for (int y = 0; y < halfSize.y; ++y)
        BlendRows(HalveRow(level.subspan(size_t(2 * y) * size.x, size.x)),
                  HalveRow(level.subspan(size_t(2 * y + 1) * size.x, size.x)),
                  std::span(half).subspan(size_t(y) * halfSize.x, halfSize.x));
    return half;
}

bool MayBeHeldHalved(Vector2Int size) {
    // Both sides must be even: 512 by 4 passes with a longer half of 256, while 510 by 510 fails
    // with 255.
    return size % 2 == Vector2Int(0) && std::max(size.x, size.y) / 2 >= SmallestShrunk;
}

} // namespace Engine
