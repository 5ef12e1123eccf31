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
        Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
        return Resolve<LevelsData>();
    }
    void Write(const std::string& id, const std::string& bytes) { WriteContent("Paintings/" + id + ".bytes", bytes); }
};

TEST_F(LoadPaintingsTest, LoadsShippedPicturesAndOverlaidFilesOfEveryVersionUndecoded) {
    for (const int16_t version : {1, 2, 3}) {
        const PaintingMetadata metadata{.Idx = 900 - version, .Tag = "Mine", .Difficulty = "Hard", .Rarity = "Epic"};
        Write("v" + std::to_string(version), TestPictures::File({3, 2}, metadata, version));
    }
    Write("frog", TestPictures::File({2, 2}, {.Name = "My frog", .Idx = 950}));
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
    EXPECT_THAT(found, testing::ElementsAre("v3HardEpic", "v2Hard", "v1"));

    const size_t count = levels->Levels().size();
    EXPECT_THROW(levels->Add(0, TestPictures::Def("frog"), "bytes"), std::invalid_argument);
    EXPECT_EQ(levels->Levels().size(), count);
}

TEST_F(LoadPaintingsTest, DamagedMetadataIsLeftOutAndADamagedTextureFailsWhenShown) {
    const std::string whole = Gzip::Decompress(TestPictures::File({3, 2}));
    Write("empty", "");
    Write("noise", "not a painting");
    Write("cut", Gzip::Compress(whole.substr(0, 9)));
    Write("reward", TestPictures::File({1, 1}, {.Reward = R"({"$Type": "Nothing"})"}));
    Write("torn", Gzip::Compress(whole.substr(0, whole.size() - 6)));
    const auto levels = Load();
    const auto errors = TakeErrors();
    for (const std::string id : {"empty", "noise", "cut", "reward"}) {
        EXPECT_FALSE(levels->GetLevel(id));
        EXPECT_THAT(errors, Contains(HasSubstr("Failed to deserialize level '" + id + "'")));
    }

    EXPECT_FALSE(levels->GetLevel("torn")->TryInitialize());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Failed to deserialize level with id 'torn'.")));
    EXPECT_THROW(levels->GetLevel("torn")->Texture(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Not initialized and no data for level 'torn'.")));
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
    LevelMutatorDefUtils::Apply(def->Mutators, *core);
    EXPECT_THAT(core->SkipScreens, testing::ElementsAre("B"));
    EXPECT_EQ(core->Boosters[0]->Amount(), 6);
    EXPECT_EQ(core->BombBoosterDef->CoolingStep, 0);
}

} // namespace
} // namespace TansyBrook
