/*
 * Checks which paints read as white and which faults CheckPictures reports. The colour test calls
 * ReadsAsWhite directly; the others arrange the content, restart the game and then read the faults
 * as texts.
 */
#include "bake/pictures/picture_check.h"

#include <gmock/gmock.h>

#include "bake/pictures/picture_colors.h"
#include "catalogue/formats/painting_file.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;
using PictureCheckTest = GameTest;

TEST(PictureColors, OnlyPalePaintsThatAreNotWarmReadAsWhite) {
    // Lightness is not enough: FFF8E7 is very light, but its red exceeds its blue by 24, which
    // makes it warm. DADAE0 is nearly neutral yet too dark, while the neutral EEEEEE passes as
    // white.
    const struct {
        Color32 Color;
        bool IsWhite;
    } cases[] = {
        {{0xE0, 0xF4, 0xF6, 255}, true},  {{0xF1, 0xF6, 0xFF, 255}, true},  {{0xEE, 0xEE, 0xEE, 255}, true},
        {{0xFF, 0xF8, 0xE7, 255}, false}, {{0xFF, 0xF0, 0xCF, 255}, false}, {{0xD0, 0xEC, 0xF4, 255}, false},
        {{0xDA, 0xDA, 0xE0, 255}, false}, {{0xBF, 0xE6, 0xF5, 255}, false}, {{0x43, 0x34, 0x2B, 255}, false},
    };
    for (const auto& [color, isWhite] : cases)
        EXPECT_EQ(ReadsAsWhite(color), isWhite) << int(color.r) << "," << int(color.g) << "," << int(color.b);
}

TEST_F(PictureCheckTest, NamesThePictureWithAWhitishPaintOrWithoutAName) {
    CellImage image = CellImage::Filled(4, 4, {200, 40, 40, 255});
    // Three cells get the whitish paint and one stays empty. The metadata is left blank, so the
    // same picture also lacks a name and yields two faults.
    image.At(1, 1) = image.At(2, 1) = image.At(3, 1) = {0xE0, 0xF4, 0xF6, 255};
    image.At(0, 0) = CellImage::Empty;
    WriteContent("Paintings/pale.bytes", BinaryPaintingSerializer::TrySerialize({}, image).value());
    Restart();
    EXPECT_THAT(CheckPictures(),
                testing::UnorderedElementsAre(
                    AllOf(HasSubstr("picture 'pale'"), HasSubstr("#E0F4F6"), HasSubstr("empty white cell")),
                    "picture 'pale': it has no name (there is no text 'ui.picture.pale')"));
}

TEST_F(PictureCheckTest, TheShippedPicturesPass) {
    // The overlays go before the restart, so that the pictures are checked without them.
    Options.ContentOverlays.clear();
    Restart();
    for (const std::string& fault : CheckPictures())
        ADD_FAILURE() << fault;
}

} // namespace
} // namespace TansyBrook
