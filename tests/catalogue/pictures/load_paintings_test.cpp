/*
 * Checks how picture files under Paintings/ become levels: a test writes bytes with Write, Load
 * runs the task once and hands back the catalogue, and the test then examines its levels and the
 * logged errors. Metadata is read during the load, so a picture with broken metadata is missing
 * from the catalogue. The texture is decoded only on demand, so a broken texture shows no sign
 * until TryInitialize is called. The last test loads nothing and applies mutators parsed from
 * metadata to a game definition.
 */
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/records/reward_def.h"
#include "defs/records/runtime_core_def.h"
#include "engine/render/texture.h"
#include "model/boosters/booster_data.h"
#include "runtime/data/gzip.h"
#include "support/pictures.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LoadPaintingsTest : public ServicesTest {
protected:
    Ref<LevelsData> Load() {
        // The task is awaited before the catalogue is resolved, so files must be written before
        // Load is called.
        Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
        return Resolve<LevelsData>();
    }
    void Write(const std::string& id, const std::string& bytes) { WriteContent("Paintings/" + id + ".bytes", bytes); }
};

TEST_F(LoadPaintingsTest, LoadsShippedPicturesAndOverlaidFilesOfEveryVersionUndecoded) {
    for (const int16_t version : {1, 2, 3}) {
        // Indexes fall as versions rise (899, 898, 897), so the expected order v3, v2, v1 is that
        // of the indexes and not that of writing.
        const PaintingMetadata metadata{.Idx = 900 - version, .Tag = "Mine", .Difficulty = "Hard", .Rarity = "Epic"};
        Write("v" + std::to_string(version), TestPictures::File({3, 2}, metadata, version));
    }
    Write("frog", TestPictures::File({2, 2}, {.Name = "My frog", .Idx = 950}));
    // Counted before the load, so that equality afterwards shows that loading created no texture.
    const int textures = Texture::LiveCount();
    const auto levels = Load();
    EXPECT_EQ(Texture::LiveCount(), textures);

    EXPECT_EQ(levels->Levels().front()->Def->Id, "toadstool");
    EXPECT_TRUE(levels->GetLevel("toadstool")->Def->Reward.Is<CollectionRewardDef>());
    EXPECT_EQ(levels->GetLevel("frog")->Def->Name, "My frog");
    std::vector<std::string> found;
    for (const auto& level : levels->GetLevelsWithTag("Mine")) {
        found.push_back(level->Def->Id + level->Def->Difficulty + level->Def->Rarity);
        EXPECT_EQ(level->Texture()->Size(), Vector2Int(3, 2));
    }
    // All three files were given the same metadata, but version 1 yields neither difficulty nor
    // rarity, and version 2 only the difficulty.
    EXPECT_THAT(found, testing::ElementsAre("v3HardEpic", "v2Hard", "v1"));

    const size_t count = levels->Levels().size();
    // A second level with a known id is refused, and the refusal must leave the list as it was.
    EXPECT_THROW(levels->Add(0, TestPictures::Def("frog"), "bytes"), std::invalid_argument);
    EXPECT_EQ(levels->Levels().size(), count);
}

TEST_F(LoadPaintingsTest, APictureWhoseMetadataIsDamagedIsLeftOut) {
    const std::string whole = Gzip::Decompress(TestPictures::File({3, 2}));
    Write("empty", "");
    Write("noise", "not a painting");
    // Nine bytes hold the version (2), the length (4) and just 3 bytes of metadata. Compressing
    // after the cut keeps the gzip stream itself intact.
    Write("cut", Gzip::Compress(whole.substr(0, 9)));
    Write("reward", TestPictures::File({1, 1}, {.Reward = R"({"$Type": "Nothing"})"}));
    const auto levels = Load();
    const auto errors = TakeErrors();
    for (const std::string id : {"empty", "noise", "cut", "reward"}) {
        EXPECT_FALSE(levels->GetLevel(id));
        EXPECT_THAT(errors, Contains(HasSubstr("Failed to deserialize level '" + id + "'")));
    }
    EXPECT_THAT(errors, Contains(HasSubstr("Cannot read the metadata of Paintings/cut.bytes: ")));
}

TEST_F(LoadPaintingsTest, APictureWhoseTextureIsDamagedFailsWhenShownAndTheLogNamesItsFile) {
    const std::string whole = Gzip::Decompress(TestPictures::File({3, 2}));
    // The texture follows the version, the length of the metadata and the metadata; its size follows its marker.
    const size_t texture = 6 + static_cast<uint8_t>(whole[2]) + (static_cast<uint8_t>(whole[3]) << 8);
    const auto sized = [&](char width, char height) {
        return Gzip::Compress(whole.substr(0, texture + 1) + width + '\0' + height + '\0' + whole.substr(texture + 5));
    };
    // In "huge" the size bytes A0 0F mean 0x0FA0, so it claims 4000 by 4000 pixels; "bomb" has 32
    // MiB of zeros after a whole picture.
    const std::pair<std::string, std::string> damaged[] = {
        {"torn", Gzip::Compress(whole.substr(0, whole.size() - 6))},
        {"noise", Gzip::Compress(whole.substr(0, texture) + "\x01\x9c\x03\x51\xffnoise")},
        {"huge", Gzip::Compress(whole.substr(0, texture + 1) + "\xa0\x0f\xa0\x0f" + whole.substr(texture + 5))},
        {"flat", sized(0, 0)},
        {"bomb", Gzip::Compress(whole + std::string(size_t(32) << 20, '\0'))},
    };
    for (const auto& [id, bytes] : damaged)
        Write(id, bytes);
    const auto levels = Load();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(levels->GetLevel("flat")->Def->Id, "flat");
    // Writing the true size through the same splice still works, so "flat" fails because of its
    // zeros.
    EXPECT_TRUE(New<LevelData>(0, TestPictures::Def("whole"), sized(3, 2))->TryInitialize());

    for (const auto& [id, bytes] : damaged) {
        EXPECT_FALSE(levels->GetLevel(id)->TryInitialize());
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.front(),
                    HasSubstr("Cannot read the texture of Paintings/" + id + ".bytes (level '" + id + "'): "));
    }
    EXPECT_THROW(levels->GetLevel("torn")->Texture(), std::runtime_error);
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr("Not initialized and no data for level 'torn' from Paintings/torn.bytes.")));
}

TEST_F(LoadPaintingsTest, MutatorsOfAPictureChangeItsGameInOrder) {
    const auto def = LoadPaintingsTask::FromMetadata("a", {.Mutators = R"([
        {"$Type": "SkipScreenMutatorDef", "Screens": ["A"]}, {"$Type": "SkipScreenMutatorDef", "Screens": ["B"]},
        {"$Type": "DoubleAllBoostersMutatorDef"}, {"$Type": "FreezeBombCoolingMutatorDef"}])"});
    const auto core = New<RuntimeCoreDef>();
    core->BombBoosterDef = New<BombBoosterDef>();
    core->BombBoosterDef->CoolingStep = 1;
    core->Boosters = {New<BoosterData>(core->BombBoosterDef)};
    core->Boosters[0]->SetAmount(3);
    // Order shows in the screens: the second skip list replaces the first, leaving only "B". The
    // amount doubles from 3 to 6.
    LevelMutatorDefUtils::Apply(def->Mutators, *core);
    EXPECT_THAT(core->SkipScreens, testing::ElementsAre("B"));
    EXPECT_EQ(core->Boosters[0]->Amount(), 6);
    EXPECT_EQ(core->BombBoosterDef->CoolingStep, 0);
}

} // namespace
} // namespace TansyBrook
