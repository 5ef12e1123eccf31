/*
 * Drives the picture albums through their controller, rewards and restrictions, and checks what
 * ends up in the owned albums, the saved state and the error log. The AlbumsTest cases share seven
 * small pictures that the fixture's constructor registers. RestartWith sends the saved state
 * through JSON text, lets a test alter it, and restores it after a restart. The helpers resolve
 * their service on each call, so they stay usable after that restart. The last test loads the real
 * pictures instead, accounts for each of them, and compares the mutator's pay with the rewards
 * they were loaded with.
 */
#include "catalogue/collections/levels_collection_controller.h"

#include <ranges>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/premium_paintings.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "catalogue/pictures/lobby_data.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/config_deserializer.h"
#include "model/rewards/reward_availability.h"
#include "model/rewards/rewards_controller.h"
#include "services/localization/localization_service.h"
#include "support/model_test.h"
#include "support/pictures.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

template <class Levels>
std::vector<std::string> Ids(const Levels& levels) {
    std::vector<std::string> ids;
    ids.reserve(std::ranges::distance(levels));
    for (const Ref<LevelData>& level : levels)
        ids.push_back(level->Def->Id);
    return ids;
}

/// Two pictures owned from the start, two of an album that is not owned, three spares, and a template.
class AlbumsTest : public ModelTest {
protected:
    AlbumsTest() { AddPictures(); }

    // Static and separate from the constructor because RestartWith has to register the same
    // pictures again. Expected sizes come from the cell counts in this table, not from the files:
    // each file is a 2 by 2 image, whatever count its def carries.
    static void AddPictures() {
        const std::tuple<const char*, const char*, int> pictures[] = {
            {"a", "Starter", 410}, {"b", "Starter", 15}, {"sea1", "Seaside", 2000}, {"sea2", "Seaside", 20000},
            {"s1", "", 30},        {"s2", "", 50},       {"m1", "", 2000}};
        // Indexes start at 1 and follow the table, so "a" is 1 and "m1" is 7.
        for (int idx = 0; const auto& [id, tag, cells] : pictures)
            Resolve<LevelsData>()->Add(++idx, TestPictures::Def(id, tag, cells), TestPictures::File({2, 2}));
        ConfigDeserializer::Populate(R"([{"$Type": "DefaultLevelsCollectionSetDef", "Id": "Box", "IsTemplate": true}])",
                                     Data()->Def()->CollectionsSetsDefs);
        // Must come after the pictures and the template are registered, since it rebuilds the
        // albums from them. From here on "a" and "b" are owned.
        Data()->Reset();
    }
    // The edit receives the first saved album, which the tests here treat as Starter.
    void RestartWith(const std::function<void(Json&)>& edit = {}) {
        // Going through dumped text means that only what the save format can carry reaches the
        // restored side.
        Json state = Json::Parse(Resolve<GameData>()->Save().ToJson().Dump());
        // Calling an empty std::function would throw, and RestartWith() without an edit is a valid
        // use.
        if (edit)
            edit(state.Find("LevelsCollection")->Find("Collections")->AsArray()[0]);
        Restart();
        // Has to run between Restart and Restore: the state names pictures by id, so they must
        // exist first, and the Reset at the end of AddPictures would wipe out a state restored
        // earlier.
        AddPictures();
        Resolve<GameData>()->Restore(GameSave::FromJson(state));
    }

    static Ref<LevelsCollectionData> Data() { return Resolve<LevelsCollectionData>(); }
    static Ref<ILevelsCollectionController> Controller() { return Resolve<ILevelsCollectionController>(); }
    static Ref<LevelData> Level(const std::string& id) { return Resolve<LevelsData>()->GetLevel(id); }
    static std::vector<std::string> Current(const std::string& album = "Starter") {
        return Ids(*Data()->GetCollection(album)->CurrentLevels);
    }
    /// Unlocked, locked and completed.
    static std::vector<int> Counts() {
        const LevelsStatsData& stats = Data()->Stats;
        return {stats.Incomplete.Unlocked, stats.Incomplete.Locked, stats.Completed};
    }
    static RewardList Rewards(const std::string& json) {
        return ConfigDeserializer::Deserialize<RewardList>("[" + json + "]");
    }

    // The tests find these values again on the pictures they add: the product id as ProductId, and
    // "Shop" in the count by source.
    const AdditionalOperationInfo Info{"InApp", "Shop", {{"product_id", "pack"}}};
};

// The third argument of TryAdd makes the picture premium, and a premium picture starts locked. The
// counts follow it: 2, 1, 0 with "sea1" locked beside "a" and "b", then 2, 0, 1 once it is
// unlocked and completed, and 2, 0, 0 after the reset takes it away.
TEST_F(AlbumsTest, AddedPictureIsNewMarkedAndLockedWhenPremium) {
    const LevelList added = Controller()->TryAdd({"sea1"}, Info, true);
    EXPECT_THAT(Ids(added), ElementsAre("sea1"));
    // A new picture goes to the front of the default album, even though "sea1" carries the Seaside
    // tag.
    EXPECT_THAT(Current(), ElementsAre("sea1", "a", "b"));
    EXPECT_EQ(added[0]->NewStatusEndTime, Now() + Data()->Def()->NewLevelTime);
    EXPECT_EQ(added[0]->ProductId, "pack");
    EXPECT_TRUE(exists(added[0]->ProgressFilePath()));
    // The source was given as "Shop", so this lookup matches without regard to case.
    EXPECT_EQ(Data()->LevelFromSourceCount("SHOP", false), 1);
    EXPECT_THAT(Counts(), ElementsAre(2, 1, 0));

    EXPECT_EQ(Resolve<PremiumPaintingsSubscriptionUnlockController>()->UnlockAll(), 1);
    Controller()->MoveLevelToCompletedCollection(added[0]);
    EXPECT_TRUE(Data()->LevelIsCompleted("sea1"));
    EXPECT_THAT(Counts(), ElementsAre(2, 0, 1));

    Resolve<ICheatableLevelsCollectionController>()->Reset();
    EXPECT_FALSE(added[0]->IsFinished());
    EXPECT_THAT(Counts(), ElementsAre(2, 0, 0));
}

// Asking for a picture that is already owned yields a spare in its place. Sixty requests for "a"
// meet only two spares, so the result holds two pictures and not sixty.
TEST_F(AlbumsTest, TryAddSubstitutesSparesAndReportsOnlyWhatItAdded) {
    // Placing "m1" in an album takes it out of the spares, even though nobody owns that album.
    // Without this line it would be handed out as a third substitute.
    Data()->GetCollection("Seaside")->CurrentLevels->Add(Level("m1"));
    const std::vector<std::string> asked(60, "a");
    EXPECT_THAT(Ids(Controller()->TryAdd(asked, Info, true)), UnorderedElementsAre("s1", "s2"));
    // The premium flag of the call must not touch pictures that the call did not add.
    EXPECT_FALSE(Level("m1")->IsPremium);
    EXPECT_TRUE(Controller()->TryAdd({"unknown"}, Info).empty());
}

// What comes back is put together from two places, the saved state and one progress file per
// picture. The first restart checks how the two combine, and the second feeds in a state edited by
// hand.
TEST_F(AlbumsTest, StateAndProgressSurviveARestart) {
    Controller()->TryAddCollectionSet("Seaside", Info);
    Controller()->MoveLevelToCompletedCollection(Level("sea1"));
    Level("a")->Pixels = TestPictures::Cells({2, 2}, 3);
    Level("a")->SaveToDisk();
    Level("a")->SetProgressState(ProgressStateType::InProgress);
    // Here the file says Completed while the saved state still lists "b" among the current
    // pictures. The state wins, so "b" comes back as New.
    Level("b")->SetProgressState(ProgressStateType::Completed);
    Level("b")->SaveToDisk();
    Resolve<LobbyData>()->SetLastPlayedLevel(Level("a"));
    // No picture has this id, as if it had been dropped from the catalogue after the save.
    // Restoring has to skip it and keep its neighbours.
    RestartWith([](Json& starter) { starter.Find("CurrentLevels")->Add(Json::Object({{"Id", "withdrawn"}})); });

    EXPECT_THAT(Current(), ElementsAre("a", "b"));
    EXPECT_THAT(Current("Seaside"), ElementsAre("sea2"));
    EXPECT_EQ(Level("a")->ProgressState, ProgressStateType::InProgress);
    EXPECT_EQ(Level("a")->Pixels, TestPictures::Cells({2, 2}, 3));
    EXPECT_EQ(Level("b")->ProgressState, ProgressStateType::New) << "the state never recorded its completion";
    EXPECT_EQ(Level("sea1")->ProgressPercents(), 100);
    EXPECT_EQ(Resolve<LobbyData>()->LastPlayedLevel(), Level("a"));
    // Unlocked are "a", "b" and "sea2", and completed is "sea1".
    EXPECT_THAT(Counts(), ElementsAre(3, 0, 1));

    // The edit leaves "b" in CurrentLevels as well as in CompletedLevels. Being completed takes
    // precedence, so only "a" stays current.
    RestartWith([](Json& starter) {
        starter.Set("CompletedLevels", Json::Array({Json::Object({{"Id", "b"}})}));
        starter.Set("RolledLevelsChains", Json::Parse(R"([{"RolledLevels": ["s1", "gone", "a"]}])"));
    });
    EXPECT_THAT(Current(), ElementsAre("a"));
    // The unknown id "gone" drops out of the chain, and the others keep their order.
    EXPECT_THAT(Data()->Save().Collections[0].RolledLevelsChains.at(0).RolledLevels, ElementsAre("s1", "a"));
    // Completing "a" removes the whole chain from the save, although "s1" in it was never
    // completed.
    Controller()->MoveLevelToCompletedCollection(Level("a"));
    EXPECT_TRUE(Data()->Save().Collections[0].RolledLevelsChains.empty());
}

// A dynamic album gets the template's id and a running number. Numbers are not handed out again:
// with Box1 removed and Box2 restored, the next album is Box3. Reusing a number would give a new
// album the id of an old one.
TEST_F(AlbumsTest, DynamicAlbumsKeepTheirIds) {
    Controller()->AddDynamicCollectionSet("Box", Info, {Level("s1")});
    Controller()->AddDynamicCollectionSet("Box", Info, {Level("s2")});
    Controller()->RemoveCollectionSet(Data()->GetCollection("Box1"));
    RestartWith();
    EXPECT_THAT(Current("Box2"), ElementsAre("s2"));
    EXPECT_EQ(Data()->CreateDynamicCollection("Box")->Id, "Box3");
    // Without a template of that id the result is null and nothing is thrown.
    EXPECT_FALSE(Data()->CreateDynamicCollection("Nothing"));
}

TEST_F(AlbumsTest, MutatorPaysBySizeOrByRarity) {
    // Relies on the order inside the reward: stars first, gold second.
    const auto starsAndGold = [](const std::string& id) {
        const RewardList rewards = Level(id)->Def->Reward.As<CollectionRewardDef>()->Rewards;
        return std::pair(rewards.at(0)->Amount(), rewards.at(1)->Amount());
    };
    Data()->EnableLevelsMutator();
    // The gold expected here agrees with one coin for every 16 cells, rounded down but at least 1:
    // 410 cells give 25, 15 cells give 1, and the 20000 cells of "sea2" below give 1250.
    EXPECT_EQ(starsAndGold("a"), std::pair(1, 25));
    EXPECT_EQ(starsAndGold("b"), std::pair(1, 1));
    // "sea2" joins an album only after the mutator was enabled, and its pay must still be right.
    Controller()->AddDynamicCollectionSet("Box", Info, {Level("sea2")});
    EXPECT_EQ(starsAndGold("sea2"), std::pair(5, 1250));

    // In this group the stars follow the rarity in place of the size: "s1" has only 30 cells but
    // earns 3 stars for being Epic.
    Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
    Resolve<AbTestsData>()->UpdateStaticVars();
    Level("s1")->Def->Rarity = "Epic";
    // Rarity names are matched by case, so "epic" is unknown. The picture still gets a reward, and
    // the log says what was not found.
    Level("m1")->Def->Rarity = "epic";
    Controller()->TryAdd({"s1", "m1"}, Info);
    EXPECT_EQ(starsAndGold("s1").first, 3);
    EXPECT_EQ(starsAndGold("m1").first, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("RarityState not found for [epic] in level [m1]")));
}

// With a budget of 100, "s1" and "s2" fit together, as 30 + 50 = 80. "m1" has 2000 cells and is
// accepted only as the first pick, where it ends the list at once, so a result is never empty just
// because the first picture is too big.
TEST_F(AlbumsTest, BudgetPickOverrunsOnlyWithItsFirstPicture) {
    // The order is random, so a hundred draws are made to meet all three outcomes. The set sorts
    // them, which is why the expected lists can stand in a fixed order.
    std::set<std::vector<std::string>> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(Ids(Controller()->GetNextRandomLevelsWithMaxTotalSegmentsCount(100)));
    EXPECT_THAT(seen, ElementsAre(ElementsAre("m1"), ElementsAre("s1", "s2"), ElementsAre("s2", "s1")));
}

TEST_F(AlbumsTest, RewardsGiveTheirPictures) {
    // Each string is the rest of a JSON object after "$Type", so it starts with the type's name.
    // Counts above the supply give what there is, as 9 from Seaside gives two. A MinCount of 3
    // beats a MaxCount of 2. A size with no spare, here XL, gives way to the other one.
    // TryCompleteReward fills up with other sizes, so two S pictures become three with "m1". The
    // segment bounds include their ends, as "s2" has exactly 50.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"("LevelsCountRewardDef", "Count": 9, "CollectionTag": "Seaside")", {"sea1", "sea2"}},
        {R"("RandomLevelsCountRewardDef", "MinCount": 3, "MaxCount": 2)", {"s1", "s2", "m1"}},
        {R"("RandomLevelsCountWithSizeRewardDef", "SizeProbabilities":
            [{"SizeTag": "XL", "Percentage": 99}, {"SizeTag": "M", "Percentage": 1}])",
         {"m1"}},
        {R"json("RandomLevelsRewardDef", "MaxTotalSegmentsCount": 99, "Filter": "^(?!m)")json", {"s1", "s2"}},
        {R"("LevelsWithSizeRewardDef", "Amount": 3, "SizeTag": "S")", {"s1", "s2"}},
        {R"("LevelsWithSizeRewardDef", "Amount": 3, "SizeTag": "S", "TryCompleteReward": true)", {"s1", "s2", "m1"}},
        {R"("LevelsWithTagRewardDef", "Tag": "Seaside")", {"sea1", "sea2"}},
        {R"("LevelsCollectionRewardDef", "LevelsIds": ["sea2"])", {"sea2"}},
        {R"("LevelsCollectionSetRewardDef", "Id": "Seaside")", {"sea1", "sea2"}},
        {R"("LuckyPaintingRewardsDef", "Count": 3)", {"s1", "s2", "m1"}},
        {R"("DynamicCollectionRewardDef", "CollectionDefId": "Box", "Amount": 9, "SizeTag": "M",
            "TryCompleteReward": true)",
         {"s1", "s2", "m1"}},
        {R"("DynamicCollectionSizesRewardDef", "CollectionDefId": "Box", "Amount": 5, "MinSegments": 40,
            "MaxSegments": 50)",
         {"s2"}},
    };
    // Taken by value because the expected list is extended in the body.
    for (auto [reward, expected] : cases) {
        Resolve<RewardsController>()->Apply(Rewards(std::string(R"({"$Type": )") + reward + "}"), Info);
        expected.insert(expected.end(), {"a", "b"});
        EXPECT_THAT(Ids(Data()->OwnedLevels()), testing::UnorderedElementsAreArray(expected)) << reward;
        // Returns to the two starting pictures, so that no case profits from an earlier one.
        Data()->Reset();
    }
    // The filter is a regular expression over ids: "2$" makes "sea2" premium and therefore locked,
    // while "sea1" comes unlocked from the same reward.
    Resolve<RewardsController>()->Apply(
        Rewards(R"({"$Type": "LevelsWithTagRewardDef", "Tag": "Seaside", "PremiumPicturesFilter": "2$"})"), Info);
    EXPECT_TRUE(Level("sea2")->IsLocked() && !Level("sea1")->IsLocked());
}

// Availability is judged for the list as a whole. There are three spares, so a reward of two
// pictures can be met, but two such rewards need four. "m1" is the only spare of size M, so the
// second reward for that size finds nothing left.
TEST_F(AlbumsTest, TwoRewardsCannotCountOnTheSamePicture) {
    for (const std::string reward : {R"({"$Type": "LevelsCountRewardDef", "Count": 2})",
                                     R"({"$Type": "RandomLevelsCountRewardDef", "MinCount": 2})",
                                     R"({"$Type": "LevelsWithSizeRewardDef", "SizeTag": "M"})",
                                     R"({"$Type": "LuckyPaintingRewardsDef", "Count": 2})"}) {
        EXPECT_TRUE(RewardDefExtensions::IsRewardsAvailable(Rewards(reward), RootContainer())) << reward;
        EXPECT_FALSE(RewardDefExtensions::IsRewardsAvailable(Rewards(fmt::format("{0},{0}", reward)), RootContainer()))
            << reward;
    }
}

// One completed picture is the whole history here, so a count of exactly 1 passes and "at least 2"
// does not. The spares of size S are "s1" and "s2", which is just enough for 2, and there is no
// spare of size L.
TEST_F(AlbumsTest, RestrictionsAskAboutPicturesAndAlbums) {
    const auto passes = [](const std::string& json) {
        return ConfigDeserializer::Deserialize<Ref<RestrictionDef>>(R"({"$Type": )" + json + "}")->IsPasses();
    };
    Controller()->MoveLevelToCompletedCollection(Level("a"));
    const std::pair<const char*, bool> cases[] = {
        {R"("LevelCompletedRestrictionDef", "LevelId": "a")", true},
        {R"("LevelIndexExactRestrictionDef", "LevelIdx": 2)", false},
        {R"("CompletedLevelsCountExactRestrictionDef", "Count": 1)", true},
        {R"("CompletedLevelsCountGreaterOrEqualToRestrictionDef", "Count": 2)", false},
        {R"("HasEnoughRandomLevelsAvailableRestrictionDef", "Count": 2, "Filter": "S")", true},
        {R"("HasNotEnoughRandomLevelsAvailableRestrictionDef", "Filter": "L")", true},
        {R"("CollectionSetIsNotOwnedRestrictionDef", "CollectionId": "Seaside")", true},
    };
    for (const auto& [restriction, expected] : cases)
        EXPECT_EQ(passes(restriction), expected) << restriction;
    // An album id that does not exist is an error in the config, so it throws and does not count
    // as "not owned".
    EXPECT_THROW(passes(R"("CollectionSetIsOwnedRestrictionDef", "CollectionId": "Moon")"), std::runtime_error);
}

using ShippedAlbumsTest = ModelTest;

TEST_F(ShippedAlbumsTest, EveryPictureHasItsPlaceAndPaysWhatWasBaked) {
    Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
    const auto data = Resolve<LevelsCollectionData>();
    const auto controller = Resolve<ILevelsCollectionController>();
    data->Reset();
    EXPECT_EQ(data->GetDefaultCollection()->CurrentLevels->At(0)->Def->Id, "toadstool");
    EXPECT_GE(data->CurrentLevelsCount(), 36);

    // Has to be filled before EnableLevelsMutator, because the mutator replaces the rewards that
    // are to be compared. Keyed by id, it also supplies the number of pictures for the sum below.
    std::map<std::string, Json> baked;
    for (const auto& level : Resolve<LevelsData>()->Levels())
        baked[level->Def->Id] = ToJson(level->Def->Reward);
    data->EnableLevelsMutator();
    // Owning Seaside moves its pictures into OwnedLevels, so the sum below counts them there.
    EXPECT_FALSE(controller->TryAddCollectionSet("Seaside", {}).empty());
    // A picture is in an album, a spare, kept for the lucky day, whose four cards alone ask for its tag, kept for
    // the lessons, which alone give theirs by id, or kept for the story book, the special album, the chain album and
    // the set sold in the shop, which no draw reaches.
    const LevelList lucky = controller->GetAllNotCollectedLevels({"Lucky"});
    EXPECT_GE(lucky.size(), 4);
    const LevelList lessons = controller->GetAllNotCollectedLevels({"Tutorial"});
    EXPECT_EQ(lessons.size(), 3);
    LevelList story;
    for (const int book : {1, 2}) {
        SCOPED_TRACE(book);
        LevelList pictures;
        for (const int number : {1, 2, 3}) {
            const std::string tag = fmt::format("StoryBook{}Chapter{}", book, number);
            const LevelList chapter = controller->GetAllNotCollectedLevels({tag});
            EXPECT_EQ(chapter.size(), 4) << tag;
            pictures.insert(pictures.end(), chapter.begin(), chapter.end());
        }
        // Three chapters of four. It is an ASSERT because the map built next must not be empty
        // when its first entry is read.
        ASSERT_EQ(pictures.size(), 12);
        // A book shows its pictures in the order of their indexes, which must be the order of the story.
        std::map<int, std::string> storyByIndex;
        for (const Ref<LevelData>& level : pictures)
            storyByIndex[level->Idx] = level->Def->Id;
        // The map iterates by index, so sorted ids mean that index order and story order agree.
        EXPECT_TRUE(std::ranges::is_sorted(storyByIndex | std::views::values));
        EXPECT_EQ(storyByIndex.begin()->second, fmt::format("story_book_{}_01", book));
        story.insert(story.end(), pictures.begin(), pictures.end());
    }

    size_t keptBack = 0;
    const std::pair<std::string, size_t> keptTags[] = {{"SpecialAlbum", 6}, {"ChainAlbum", 5}, {"CollectionSet", 4}};
    for (const auto& [tag, count] : keptTags) {
        EXPECT_EQ(controller->GetAllNotCollectedLevels({tag}).size(), count) << tag;
        // Adds the sizes found, not the expected ones, so a wrong count fails on its own line
        // without also upsetting the sum.
        keptBack += controller->GetAllNotCollectedLevels({tag}).size();
    }
    // The groups must add up to the whole catalogue. A picture whose tag belongs to none of them
    // would make the sum too small, and one counted in two groups would make it too large.
    EXPECT_EQ(data->OwnedLevels().size() + controller->GetAllNotCollectedLevels().size() + lucky.size() +
                  lessons.size() + story.size() + keptBack,
              baked.size());
    // The mutator has run by now, so equality means that it computes the same reward that was
    // loaded with the picture.
    for (const auto& level : data->OwnedLevels())
        EXPECT_EQ(ToJson(level->Def->Reward).Dump(), baked[level->Def->Id].Dump());
    for (const auto& album : *data->Collections) {
        EXPECT_TRUE(album->CoverTexture());
        // A text that still contains its key counts as missing from the localization.
        for (const std::string& key : {album->Name(), album->Description()})
            EXPECT_THAT(Resolve<ILocalizationService>()->Localize(key), testing::Not(testing::HasSubstr(key)));
    }
}

} // namespace
} // namespace TansyBrook
