/*
 * Runs whole bakes over small source trees in a temporary folder and checks the report, the output
 * files and the catalogue. A test writes with Source, bakes with Run and reads back with Baked or
 * Catalogue. Sources, outputs and the cache lie side by side in one folder, so a later Run meets
 * whatever an earlier one left there. The two packer tests at the end need no folder and work on
 * bitmaps directly.
 */
#include "bake/baker.h"

#include "bake/art/atlas_packer.h"
#include "bake/steps.h"
#include "engine/assets/content_catalogue.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The red square covers pixels 2 to 5 both ways and the rest stays clear, which is where the
// opaque rectangles and bled colours expected below come from.
std::string SquareSvg(int side, std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>)"
                       R"(<rect x="2" y="2" width="4" height="4" fill="#f00"/></svg>)",
                       side, attributes);
}

class BakerTest : public testing::Test {
protected:
    void Source(const std::string& name, std::string_view text) { folder.Write("source/" + name, text); }
    // Plans the sources afresh on each call, so edits made between runs are seen. Another output
    // name changes where results land but keeps the same cache.
    BakeReport Run(const std::string& output = "out") {
        return Bake(PlanContent(folder / "source"), folder / output, BakeCache(folder / "cache"));
    }
    std::string Baked(const std::string& key) { return ReadFile(folder / "out" / key); }
    ContentCatalogue Catalogue() { return ContentCatalogue::FromJson(Json::Parse(Baked("catalogue.json"))); }

    TempFolder folder;
};

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Source("Defs/A.json", "1");
    Source("Defs/B.json", "2");
    Source("Templates/UI/C.json", "{}");
    // catalogue.json is written too, but the count covers just the three sources.
    EXPECT_EQ(Run().Baked, 3);
    EXPECT_EQ(Run().UpToDate, 3);
    EXPECT_EQ(Catalogue().WithKey("UI/C").at(0).File, "Templates/UI/C.json");

    // One source changes, one goes, and one output is lost. A and C are baked again, C because its
    // output is gone although its source is the same, and B's output is removed.
    Source("Defs/A.json", "3");
    fs::remove(folder / "source/Defs/B.json");
    fs::remove(folder / "out/Templates/UI/C.json");
    const BakeReport report = Run();
    EXPECT_EQ(report.Baked, 2);
    EXPECT_EQ(report.Removed, 1);
    EXPECT_EQ(Baked("Defs/A.json"), "3");
    EXPECT_EQ(Catalogue().WithLabel("Defs").size(), 1u);

    // Here the output is the source folder itself, which must be refused.
    EXPECT_THROW(Run("source"), std::runtime_error);
}

TEST_F(BakerTest, SharesCostlyResultsAndSurvivesADamagedCache) {
    Source("Art/Common/Icons/Dot.svg", SquareSvg(8, R"(data-border="1 2 3 4")"));
    EXPECT_EQ(Run().Baked, 1);
    // The 8 by 8 sprite lies at 4,4 on the page. Opaque is in page coordinates as well: 4 + 2
    // gives 6,6 for the 4 by 4 square.
    EXPECT_EQ(Json::Parse(Baked("Atlas/Common.atlas")).At("Sprites").At("Icons/Dot").Dump(),
              R"({"Page":0,"Rect":[4,4,8,8],"Border":[1,2,3,4],"Opaque":[6,6,4,4]})");
    EXPECT_EQ(Catalogue().WithKey("Icons/Dot").at(0).Container, "Atlas/Common");

    // A new output folder has nothing up to date, so the atlas has to come from the shared cache,
    // byte for byte.
    EXPECT_EQ(Run("second").FromCache, 1);
    EXPECT_EQ(ReadFile(folder / "second/Atlas/Common.0.png"), Baked("Atlas/Common.0.png"));

    // Cutting five bytes off leaves an entry that exists but is incomplete. Baked being 1 shows
    // that it was not used.
    const fs::path entry = FilesBelow(folder / "cache").at(0);
    fs::resize_file(entry, fs::file_size(entry) - 5);
    EXPECT_EQ(Run("third").Baked, 1);
}

// Of a bar along the top and a taller block at the left, the block is the larger opaque rectangle; a sprite with no
// opaque pixel has none.
TEST_F(BakerTest, NotesTheLargestOpaqueRectangleOfEachSprite) {
    // The bar has 10 * 2 = 20 pixels and the block 4 * 8 = 32. The half-transparent square must
    // not count as opaque.
    Source("Art/Common/Icons/Ell.svg",
           R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
           R"(<rect width="10" height="2" fill="#f00"/><rect width="4" height="8" fill="#f00"/>)"
           R"(<rect x="6" y="6" width="4" height="4" fill="#f00" fill-opacity="0.5"/></svg>)");
    // An opacity of 0.9 gives an alpha near 230, so the sprite looks solid but has no pixel at
    // 255.
    Source("Art/Common/Icons/Faint.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6">)"
                                         R"(<rect width="6" height="6" fill="#f00" fill-opacity="0.9"/></svg>)");
    Run();
    // Taken by value, as the parsed document is a temporary that is gone after this statement.
    const Json sprites = Json::Parse(Baked("Atlas/Common.atlas")).At("Sprites");
    const Json& ell = sprites.At("Icons/Ell");
    const Json& place = ell.At("Rect");
    // The packer chooses the place, so the expected corner is read from Rect; the block starts at
    // the sprite's own top left corner.
    EXPECT_EQ(ell.At("Opaque").Dump(),
              fmt::format("[{},{},4,8]", place.AsArray()[0].AsInt(), place.AsArray()[1].AsInt()));
    EXPECT_EQ(sprites.At("Icons/Faint").Find("Opaque"), nullptr);
}

TEST_F(BakerTest, NamesEveryBadSourceOnEveryRunAndBakesTheRest) {
    Source("Defs/Good.json", "{}");
    Source("Defs/Broken.json", "{");
    Source("Art/Common/Icons/Torn.svg", "<svg");
    // The first and third borders add up to 10, more than the 8 pixels of the sprite.
    Source("Art/Bank/Icons/Wide.svg", SquareSvg(8, R"(data-border="5 0 5 0")"));
    // A sprite's key leaves out its atlas, so Bank and Spare both claim 'Icons/Wide'.
    Source("Art/Spare/Icons/Wide.svg", SquareSvg(8));
    Source("Sounds/Ui.json", R"({"Tap": {"Parts": [{"Voice": "Bell", "Notes": "C5 H2"}]}})");
    // A sprite whose file was moved away from under a link to it.
    Source("Art/Links/Icons/Kept.svg", SquareSvg(8));
    // The link's target does not exist. It has to be reported like a bad source, not passed over.
    fs::create_symlink("Moved.svg", folder / "source/Art/Links/Icons/Gone.svg");
    // The second run must repeat all six errors: a failed source may not be taken for one that is
    // up to date.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(Run().Errors,
                    testing::UnorderedElementsAre(
                        HasSubstr("Defs/Broken.json: "), HasSubstr("Icons/Torn.svg: "), HasSubstr("Icons/Gone.svg: "),
                        HasSubstr("Icons/Wide.svg: data-border"), HasSubstr("another atlas has a sprite 'Icons/Wide'"),
                        "Sounds/Ui.json: Tap: 'H2' is not a note"));
    EXPECT_EQ(Baked("Defs/Good.json"), "{}");
}

TEST_F(BakerTest, JoinsTextTablesAndRefusesIncompleteOnes) {
    Source("Texts/launch.csv", "Key,English,Russian\nui.play,Play,Играть\n");
    // A row of bare commas is accepted, the last row may lack its line break, and a quoted comma
    // stays within its cell.
    Source("Texts/shop.csv", "Key,English,Russian\n,,\nui.buy,\"Buy, now\",Купить");
    ASSERT_THAT(Run().Errors, IsEmpty());
    EXPECT_EQ(Baked("Localization/Default/Launch.csv"), "Key,English,Russian\nui.play,Play,Играть\n");
    EXPECT_THAT(Baked("Localization/Texts.csv"), AllOf(HasSubstr("ui.play"), HasSubstr("ui.buy,\"Buy, now\",Купить")));
    // Two files are baked under Localization, but one entry carries the label.
    EXPECT_EQ(Catalogue().WithLabel("Localization").size(), 1u);

    // Three faults in one table: a key that launch.csv has, an empty Russian cell, and an unquoted
    // comma that makes four cells of 'Sell, now' and its neighbours.
    Source("Texts/shop.csv", "Key,English,Russian\nui.play,Go,Вперёд\nui.buy,Buy,\nui.sell,Sell, now,Продать\n");
    Source("Texts/swapped.csv", "Key,Russian,English\n");
    // The faults of all tables arrive joined in a single error.
    EXPECT_THAT(Run().Errors, ElementsAre(AllOf(HasSubstr("shop.csv: 'ui.play' is already in launch.csv"),
                                                HasSubstr("'ui.buy' has no Russian text"),
                                                HasSubstr("'ui.sell' has more texts"), HasSubstr("swapped.csv"))));
}

TEST(AtlasPackerTest, KeepsEverySpriteWholeInsideItsOwnMargin) {
    std::vector<Bitmap> sprites;
    // Sizes are spread over 1 to 700 by 1 to 800; index 3 gives 312 by 634. The red value is the
    // index, so a page pixel tells whose it is.
    for (uint8_t index = 1; index <= 40; ++index) {
        Bitmap& sprite = sprites.emplace_back(1 + index * 337 % 700, 1 + index * 211 % 800);
        std::ranges::fill(sprite.Pixels, Color32{index, 0, 0, 255});
    }
    const PackedAtlas atlas = PackAtlas(sprites);
    EXPECT_GT(atlas.Pages.size(), 1u);
    for (size_t index = 0; index < sprites.size(); ++index) {
        const auto [page, left, top] = atlas.Places[index];
        // With a padding that is a power of two, the OR is a multiple of it just when both numbers
        // are.
        EXPECT_EQ((left | top) % AtlasPadding, 0);
        // Looks at the outermost margin columns and the middle one, through the margins above and
        // below. Overlapping margins would show a neighbour's colour here.
        for (int y = -AtlasPadding; y < sprites[index].Height + AtlasPadding; ++y)
            for (const int x : {-AtlasPadding, sprites[index].Width / 2, sprites[index].Width + AtlasPadding - 1})
                ASSERT_EQ(atlas.Pages[page].At(left + x, top + y).r, index + 1);
    }
}

TEST(AtlasPackerTest, InvisiblePixelsTakeTheColourNextToThem) {
    Bitmap bitmap = RasterizeSvg(SquareSvg(8));
    // The corner pixel at 0,7 turns red but keeps alpha 0, so smoothing at the sprite's edge mixes
    // in no black.
    BleedColors(bitmap);
    EXPECT_EQ(bitmap.At(3, 3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(bitmap.At(0, 7), (Color32{255, 0, 0, 0}));
}

} // namespace
} // namespace TansyBrook
