/*
 * Checks the asset helpers against content written for each test: key lookup, loading,
 * instantiating under a parent, and the text of byte counts. Most misses give an empty result and
 * a logged error, so a test makes its failing calls first and then compares the log in call order.
 * InstantiateOptimized differs and throws.
 */
#include "catalogue/assets/addressables_utils.h"

#include "engine/assets/text_asset.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using namespace AddressablesUtils;
using testing::ElementsAre;
using testing::HasSubstr;

class AddressablesUtilsTest : public GameTest {
protected:
    AddressablesUtilsTest() {
        // The raw string needs the json delimiter because the text itself contains a bracket
        // followed by a quote, which would end a plain one.
        WriteContent("Templates/Shed/Pot.json", R"json({"name": "Pot(Clone)"})json");
        WriteContent("Templates/Shed/Cracked.json", R"({"NoSuchComponent": {}})");
    }
};

TEST_F(AddressablesUtilsTest, LoadsFromTheBundlesOrWhatIsBuiltInAndLogsAMiss) {
    WriteContent("Notes/Sowing.txt", "in May");
    WriteContent("Defs/Sowing.json", "{}");
    EXPECT_TRUE(CheckKeyExists("Notes/Sowing"));
    EXPECT_TRUE(CheckKeyExists("Notes"));
    // The key check covers bundles only, and a folder such as Notes counts as a key. The Defs file
    // is no such key, yet Load still finds it as built-in content.
    EXPECT_FALSE(CheckKeyExists("Defs/Sowing"));
    EXPECT_EQ(Await(LoadAsync<TextAsset>("Notes/Sowing"))->Text(), "in May");
    EXPECT_EQ(Load<TextAsset>("Defs/Sowing")->Text(), "{}");

    EXPECT_FALSE(Load<TextAsset>("Nowhere"));
    EXPECT_FALSE(Await(LoadAsync<Template>("Notes/Sowing")));
    EXPECT_FALSE(AddressablesUtils::Instantiate("Nowhere"));
    EXPECT_FALSE(Await(InstantiateAsync("Shed/Cracked", &RootContainer())));
    EXPECT_FALSE(Await(InstantiateAsync("Shed/Pot", nullptr)));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Failed to load asset with key 'Nowhere'. Not found in bundles and resources.",
                            HasSubstr("There is no Template 'Notes/Sowing'"),
                            "Failed to instantiate object with key 'Nowhere'. Not found in bundles and resources.",
                            HasSubstr("NoSuchComponent"), HasSubstr("without a container")));
}

TEST_F(AddressablesUtilsTest, ReportsALoadThatNeedsADownload) {
    const auto operation = New<AssetOperation>(nullptr);
    // 3 << 20 is 3 MB in total with nothing downloaded yet, which is what makes this handle a
    // cache miss.
    operation->Download = {.TotalBytes = 3 << 20};
    CheckCacheMiss(AssetHandle<Template>(operation), "Rooms/Attic");
    EXPECT_THAT(TakeErrors(), ElementsAre("Cache miss: Rooms/Attic"));
}

TEST_F(AddressablesUtilsTest, InstancesComeAndGoAndNoneOutlivesItsParent) {
    const auto parent = SceneObject::Create("Shelf");
    const auto direct = AddressablesUtils::Instantiate("Shed/Pot", parent);
    EXPECT_EQ(direct->Name(), "Pot(Clone)");
    // The awaited instance loses the "(Clone)" ending, while the direct one above keeps the
    // template's name.
    EXPECT_EQ(Await(InstantiateAsync("Shed/Pot", parent, &RootContainer()))->Path(), "Shelf/Pot");
    const auto result = Await(InstantiateOptimizedAsync("Shed/Pot", &RootContainer(), parent));
    EXPECT_THROW(InstantiateOptimized("Nowhere", &RootContainer(), parent), AssetError);

    Destroy(direct);
    result->Dispose();
    RunFrames();
    // Three instances were made and two removed, by Destroy and by disposing the result, so one
    // child is left.
    EXPECT_EQ(parent->Children().size(), 1u);
    EXPECT_FALSE(result->Handle.IsValid());

    // The parent goes while the load is still pending, so the await yields nothing instead of an
    // orphan.
    const auto late = InstantiateAsync("Shed/Pot", parent, &RootContainer());
    parent->DestroyNow();
    EXPECT_FALSE(Await(late));
}

TEST(FormatBytesTest, RoundsToOneDecimalWithoutChangingTheUnit) {
    // The unit is chosen before rounding, so 1048575 stays at 1024.0 KB. 1280 is exactly 1.25 KB
    // and rounds to the even digit, 1.2. INT64_MIN has no positive counterpart in 64 bits, so it
    // checks that the sign is handled without overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0B"},        {1, "1.0 B"},           {1023, "1023.0 B"},  {1024, "1.0 KB"},   {1280, "1.2 KB"},
        {1536, "1.5 KB"}, {1048575, "1024.0 KB"}, {5000000, "4.8 MB"}, {-2048, "-2.0 KB"}, {INT64_MIN, "-8.0 EB"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(FormatBytes(count), text);
}

} // namespace
} // namespace TansyBrook
