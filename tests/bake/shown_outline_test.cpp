/*
 * Tests outlines by brute force on seeded sprites. An outline is a list of lines, each a row with
 * its left and right end, and two neighbouring lines bound a trapezoid. Scatter draws a sprite,
 * ShownOutline wraps it, and EndsAt tells how wide the outline is at a given height, so that each
 * texel near a visible one can be checked against it. A second test covers sprites that are clear,
 * full or nearly clear.
 */
#include "bake/art/shown_outline.h"

#include <cmath>

#include <gtest/gtest.h>

namespace TansyBrook {
namespace {

/// Blobs, rings and specks at seeded places, some faint, on a clear sprite.
Bitmap Scatter(int width, int height, unsigned seed) {
    Bitmap sprite(width, height);
    // Advances the seed and returns a number from 0 to 9999, so a seed repeats its sprite exactly.
    // Unsigned overflow wraps by definition. The lowest eight bits are dropped because they repeat
    // in short cycles.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 10000; };
    for (int blob = 0, blobs = 1 + int(next() % 4); blob < blobs; ++blob) {
        const float cx = float(next() % width), cy = float(next() % height), radius = 1 + float(next() % 40);
        // Alpha is 255 or from 1 to 254, never 0, so even the faintest blob counts as showing.
        const auto alpha = uint8_t(next() % 2 ? 255 : 1 + next() % 254);
        const bool ring = next() % 3 == 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // A ring keeps a band two texels wide. Blobs may reach past the sprite, where the
                // loop bounds cut them off.
                const float distance = std::hypot(float(x) - cx, float(y) - cy);
                if (distance <= radius && (!ring || distance >= radius - 2))
                    sprite.At(x, y) = {200, 100, 50, alpha};
            }
    }
    return sprite;
}

/// Where the outline's trapezoid over row `y` (its top at `y`, its bottom at y + 1) starts and ends at height `at`.
std::pair<float, float> EndsAt(const std::vector<std::array<int, 3>>& outline, float at) {
    for (size_t line = 0; line + 1 < outline.size(); ++line) {
        const auto &above = outline[line], &below = outline[line + 1];
        if (at >= float(above[0]) && at <= float(below[0])) {
            // Between lines {10, 4, 8} and {14, 0, 16}, a height of 11 gives a share of 0.25 and
            // ends at 3 and 10. The rows have to grow from line to line, or this would divide by
            // zero.
            const float share = float(at - float(above[0])) / float(below[0] - above[0]);
            return {float(above[1]) + share * float(below[1] - above[1]),
                    float(above[2]) + share * float(below[2] - above[2])};
        }
    }
    // A height outside the outline gets no width, which fails the caller's check for any texel.
    return {0, 0};
}

// Every texel near one that shows lies wholly within the outline, whose lines run down the sprite and stay inside it.
TEST(ShownOutlineTest, HoldsEveryTexelThatCanShowAndStaysWithinTheSprite) {
    int outlined = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Sides run from 20 to 179 and vary separately: seed 1 gives 57 by 73, seed 5 gives 45 by
        // 125.
        const int width = 20 + int(seed * 37 % 160), height = 20 + int(seed * 53 % 160);
        const Bitmap sprite = Scatter(width, height, seed);
        const std::vector<std::array<int, 3>> outline = ShownOutline(sprite, ShownMargin);
        // An empty outline means that the sprite is drawn whole, so nothing can be cut off. The
        // count at the end keeps this from skipping nearly all seeds.
        if (outline.empty())
            continue;
        ++outlined;
        ASSERT_GE(outline.size(), 2u);
        for (size_t line = 0; line < outline.size(); ++line) {
            const auto [at, left, right] = outline[line];
            // Lines lie on texel edges, not on texels, so height and width themselves are allowed.
            EXPECT_TRUE(at >= 0 && at <= height && left >= 0 && left <= right && right <= width) << "seed " << seed;
            if (line > 0)
                EXPECT_GT(at, outline[line - 1][0]) << "seed " << seed;
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                bool near = false;
                // Searches the square of ShownMargin around the texel, cut at the sprite's border,
                // and stops after the first row that has a visible texel.
                for (int ny = std::max(0, y - ShownMargin); ny <= std::min(height - 1, y + ShownMargin) && !near; ++ny)
                    for (int nx = std::max(0, x - ShownMargin); nx <= std::min(width - 1, x + ShownMargin); ++nx)
                        near = near || sprite.At(nx, ny).a > 0;
                if (!near)
                    continue;
                ASSERT_TRUE(y >= outline.front()[0] && y + 1 <= outline.back()[0]) << "seed " << seed << " row " << y;
                // Lines lie on whole rows, so the sides are straight from y to y + 1. Holding the
                // texel at both heights therefore holds all of it.
                for (const float at : {float(y), float(y + 1)}) {
                    const auto [left, right] = EndsAt(outline, at);
                    // The small tolerance takes up rounding in the interpolated ends.
                    ASSERT_TRUE(left <= float(x) + 1e-3f && right >= float(x + 1) - 1e-3f)
                        << "seed " << seed << " texel " << x << ", " << y;
                }
            }
    }
    EXPECT_GT(outlined, 20);
}

TEST(ShownOutlineTest, LeavesWholeWhatItWouldSpareLittleOf) {
    Bitmap clear(40, 40), full(40, 40), speck(200, 200);
    std::ranges::fill(full.Pixels, Color32{1, 2, 3, 255});
    // An alpha of 4 is nearly invisible but still has to be outlined.
    speck.At(100, 100) = {1, 2, 3, 4};
    EXPECT_TRUE(ShownOutline(clear).empty());
    EXPECT_TRUE(ShownOutline(full).empty());
    // A speck is drawn as the square its margin reaches.
    const std::vector<std::array<int, 3>> around = ShownOutline(speck);
    ASSERT_GE(around.size(), 2u);
    // Texel 100 spans 100 to 101, so the square runs from 100 less the margin to 101 plus the
    // margin, both down and across.
    EXPECT_EQ(around.front()[0], 100 - ShownMargin);
    EXPECT_EQ(around.back()[0], 101 + ShownMargin);
    for (const auto& line : around)
        EXPECT_EQ(std::pair(line[1], line[2]), std::pair(100 - ShownMargin, 101 + ShownMargin));
}

} // namespace
} // namespace TansyBrook
