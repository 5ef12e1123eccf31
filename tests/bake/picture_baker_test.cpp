/*
 * Bakes small PNG and SVG sources into paintings and reads them back with the deserializer, so
 * writer and reader are held to the same format. BakeSource takes one source through a temporary
 * folder, MetadataOf and CellsOf decode its result, and BakePicturesBelow runs the planned jobs of
 * a folder tree. The last test bakes nothing: it reads the paintings found beside the executable's
 * folder and holds them to limits on size and colours.
 */
#include "bake/pictures/picture_baker.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/art/bitmap.h"
#include "bake/bake_plan.h"
#include "bake/pictures/picture_colors.h"
#include "catalogue/formats/painting_file.h"
#include "runtime/data/json.h"
#include "support/temp_folder.h"

using namespace TansyBrook;
using namespace testing;

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

// The default shape names no fill, so it is painted in SVG's default black. Empty shapes give a
// picture with nothing in it.
std::string PictureSvg(std::string_view attributes, std::string_view shapes = R"(<path d="M0 0h9v9H0z"/>)") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" {}>{}</svg>)", attributes,
                       shapes);
}

// Makes one row of reds that differ by one step, which stay distinct up to a count of 256. The
// extra last pixel is left unpainted and must not count as a colour.
std::string PngOfColors(int count) {
    Bitmap bitmap(count + 1, 1);
    for (int x = 0; x < count; ++x)
        bitmap.At(x, 0) = {static_cast<uint8_t>(x), 0, 0, 255};
    return EncodePng(bitmap);
}

std::string BakeSource(const std::string& name, std::string_view bytes) {
    const TempFolder folder;
    folder.Write(name, bytes);
    return BakePicture(folder / name);
}

// A result that cannot be decoded fails the test here, through value().
PaintingMetadata MetadataOf(const std::string& file) {
    return BinaryPaintingDeserializer::TryDeserializeMetadata(file).value();
}

CellImage CellsOf(const std::string& file) {
    return BinaryPaintingDeserializer::TryDeserializeTexture(file).value();
}

std::vector<BakedFile> BakePicturesBelow(const std::filesystem::path& content) {
    BakePlan plan(content);
    PlanPictures(plan);
    std::vector<BakedFile> files;
    // Jobs run in place, without Bake, so an exception from planning or baking reaches the caller.
    // One file per job is kept.
    for (const BakeJob& job : plan.Jobs())
        files.push_back(job.Run().at(0));
    return files;
}

} // namespace

TEST(PictureBaker, KeepsThePixelsOfAPngBottomRowFirst) {
    Bitmap bitmap(2, 2);
    // The bitmap lists its top row first: red and an invisible pixel, then empty and blue. The
    // cells start with the bottom row, and the invisible pixel's 9s are dropped for Empty.
    bitmap.Pixels = {Red, {9, 9, 9, 0}, CellImage::Empty, Blue};
    const std::string file = BakeSource("flag.png", EncodePng(bitmap));
    EXPECT_THAT(CellsOf(file).Cells, ElementsAre(CellImage::Empty, Blue, Red, CellImage::Empty));
    EXPECT_EQ(MetadataOf(file).Name, "flag");
    EXPECT_EQ(MetadataOf(file).SegmentsCount, 2);
    // A hundred colours are the most that pass; 101 are refused below.
    EXPECT_THAT(CountColors(CellsOf(BakeSource("full.png", PngOfColors(100)))), SizeIs(100));
}

TEST(PictureBaker, DrawsAnSvgWithoutFringesOrStrayColors) {
    // Smoothed edges of the two circles would leave purples between red and blue, and the green
    // speck covers just two cells. Neither may survive as a colour.
    const std::string file =
        BakeSource("disc.svg", PictureSvg(R"(data-name="Sun &amp; Sea" data-index="12" data-rarity="Epic")", R"svg(
        <clipPath id="disc"><circle cx="8" cy="8" r="6.3"/></clipPath>
        <rect width="16" height="16" fill="blue"/>
        <circle cx="3" cy="3" r="9.4" fill="red" clip-path="url(#disc)"/>
        <rect x="14" y="14" width="2" height="1" fill="green"/>)svg"));
    EXPECT_THAT(CountColors(CellsOf(file)), ElementsAre(Field(&ColorUse::Color, Blue), Field(&ColorUse::Color, Red)));

    const PaintingMetadata metadata = MetadataOf(file);
    EXPECT_EQ(metadata.Name, "Sun & Sea");
    EXPECT_EQ(metadata.Idx, 12);
    EXPECT_EQ(metadata.Rarity, "Epic");
    // The reward is JSON text inside the metadata, so it is parsed and compared as values, not as
    // a string.
    EXPECT_THAT(
        Json::Parse(metadata.Reward).At("Rewards").AsArray(),
        Contains(Json::Parse(R"({"$Type":"ResourceRewardDef","ResourceType":"Gold","Amount":16,"Tags":["Core"]})")));
}

TEST(PictureBaker, SaysWhyASourceIsRefused) {
    // Fifty bytes hold a PNG's signature and header chunk, 8 and 25 bytes, so the cut shows only
    // in what follows. 'epic' differs from the accepted 'Epic' by case alone, and '1st' starts
    // with a digit but is no number.
    const std::array<std::string, 3> cases[] = {
        {"a.png", PngOfColors(101), "101 colours"},
        {"a.png", PngOfColors(9).substr(0, 50), "not a readable PNG"},
        {"a.png", "", "not a readable PNG"},
        {"a.gif", "GIF89a", ".png or an .svg"},
        {"a.svg", "<svg", "XML"},
        {"a.svg", PictureSvg("", ""), "nothing to paint"},
        {"a.svg", PictureSvg(R"(data-rarity="epic")"), "data-rarity"},
        {"a.svg", PictureSvg(R"(data-index="1st")"), "data-index"},
    };
    for (const auto& [name, bytes, reason] : cases)
        EXPECT_THAT([&] { BakeSource(name, bytes); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST(PictureBaker, TagsByFolderAndRefusesARepeatedId) {
    const TempFolder content;
    content.Write("Pictures/Garden/rose.svg", PictureSvg(""));
    content.Write("Pictures/Spare/moon.svg", PictureSvg(""));
    // Rose comes before moon, as jobs follow the folder order, Garden before Spare. The key leaves
    // the folder out, and Spare gives no tag.
    const std::vector<BakedFile> files = BakePicturesBelow(content.Path());
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_EQ(files[0].Key, "Paintings/rose.bytes");
    EXPECT_EQ(MetadataOf(files[0].Bytes).Tag, "Garden");
    EXPECT_EQ(MetadataOf(files[1].Bytes).Tag, "");

    // Both roses would become Paintings/rose.bytes, so the folder does not keep them apart.
    content.Write("Pictures/Spare/rose.svg", PictureSvg(""));
    EXPECT_THAT([&] { BakePicturesBelow(content.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("same id")));
}

TEST(ShippedPictures, KeepTheHouseRules) {
    constexpr float MinColorDistance = 24;
    const std::vector<std::filesystem::path> files = FilesBelow(ExecutableFolder().parent_path() / "content/Paintings");
    // Without this stop an empty folder would pass the loop unnoticed, and the set read at the end
    // would have no first element.
    ASSERT_THAT(files, Not(IsEmpty()));
    std::set<int> indexes;
    for (const std::filesystem::path& path : files) {
        SCOPED_TRACE(path.stem());
        const std::string file = ReadFile(path);
        EXPECT_TRUE(indexes.insert(MetadataOf(file).Idx).second) << "its data-index is taken";
        const CellImage image = CellsOf(file);
        EXPECT_EQ(image.Width, image.Height);
        EXPECT_THAT(image.Width, AllOf(Ge(24), Le(100)));

        const std::vector<ColorUse> colors = CountColors(image);
        EXPECT_THAT(colors.size(), AllOf(Ge(5), Le(40)));
        const auto hex = [](Color32 color) { return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b); };
        // Compares each colour with those before it, so a pair is measured once; 40 colours make
        // 780 pairs.
        for (auto use = colors.begin(); use != colors.end(); ++use) {
            EXPECT_GE(use->Cells, MinCellsOfAColor) << hex(use->Color);
            for (auto other = colors.begin(); other != use; ++other)
                EXPECT_GE(ColorDistance(use->Color, other->Color), MinColorDistance)
                    << hex(use->Color) << " is too like " << hex(other->Color);
        }
    }
    // The set is sorted, so its first element is the lowest index.
    EXPECT_EQ(*indexes.begin(), 0) << "the first picture has the index 0";
}
