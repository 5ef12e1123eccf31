#include <random>

#include <gtest/gtest.h>

#include "engine/render/mip_levels.h"
#include "engine/render/pixmap.h"
#include "engine/render/png_strips.h"

namespace Engine {
namespace {

std::vector<Color32> Decoded(std::string_view png) {
    const Vector2Int size = Pixmap::SizeOfPng(png);
    std::vector<Color32> texels(size_t(size.x) * size.y);
    DecodePngInStrips(png, [&](int bottom, std::span<const Color32> rows) {
        std::ranges::copy(rows, texels.begin() + ptrdiff_t(bottom) * size.x);
    });
    return texels;
}

// The baker halves the art from its top row and the game reads the file from its bottom row: the carried level must
// hold the very texels that halving the whole picture gives, or a window at half size would show other colours.
TEST(PngStrips, AFileCarriesItsHalvedLevelAsTheGameWouldHalveIt) {
    const Vector2Int size(512, 300);
    std::vector<Color32> art(size_t(size.x) * size.y);
    std::mt19937 random(7);
    for (Color32& texel : art)
        texel = Color32{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())};
    const std::string whole = EncodePng(size, art, RowOrder::TopFirst);
    ASSERT_TRUE(MayBeHeldHalved(size));
    const std::string file = WithHalvedLevel(whole, EncodePng(size / 2, HalveLevel(art, size), RowOrder::TopFirst));

    EXPECT_NO_THROW(CheckPngIsWhole(file));
    const std::vector<Color32> fromBottom = Decoded(file);
    EXPECT_EQ(fromBottom, Decoded(whole));
    EXPECT_EQ(Pixmap::Decode(file).Pixels, fromBottom);
    ASSERT_FALSE(HalvedLevelOf(file).empty());
    EXPECT_EQ(Pixmap::SizeOfPng(HalvedLevelOf(file)), size / 2);
    EXPECT_EQ(Decoded(HalvedLevelOf(file)), HalveLevel(fromBottom, size));

    EXPECT_TRUE(HalvedLevelOf(whole).empty());
    // A file cut short carries nothing, and is not whole.
    const std::string cut = file.substr(0, file.size() - 20);
    EXPECT_THROW(CheckPngIsWhole(cut), std::runtime_error);
    EXPECT_THROW(WithHalvedLevel(cut, whole), std::runtime_error);
}

TEST(PngStrips, OnlyArtLargeEnoughToBeShrunkCarriesAHalvedLevel) {
    EXPECT_TRUE(MayBeHeldHalved({1440, 1920}));
    EXPECT_TRUE(MayBeHeldHalved({512, 2}));
    EXPECT_FALSE(MayBeHeldHalved({510, 510}));
    EXPECT_FALSE(MayBeHeldHalved({1441, 1920}));
}

} // namespace
} // namespace Engine
