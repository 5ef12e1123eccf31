/*
 * Takes saved states of older versions through the migrations and checks both the document and
 * what lies outside it. A step rewrites the JSON at once, but gathers its changes to progress
 * files and stored settings in MigrationEffects, which are applied after the run. RunStep does
 * this for a single step on a small document. The other tests put a whole state into the settings
 * with OverrideLocalState and let Load run the remaining steps, so pictures and progress files the
 * state refers to have to be there before Load.
 */
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/pictures/levels_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "model/adventures/adventures_data.h"
#include "persistence/intro.h"
#include "persistence/migrations/migration_runner.h"
#include "persistence/migrations/migrations.h"
#include "runtime/data/files.h"
#include "runtime/data/gzip.h"
#include "saves_test.h"
#include "services/localization/localization_service.h"
#include "support/pictures.h"

#include <fmt/format.h>

namespace TansyBrook {
namespace {

using namespace testing;

class MigrationsTest : public SavesTest {
protected:
    /// Runs the one step that starts from `version`, effects included.
    static Json RunStep(int version, std::string_view text) {
        Json state = Json::Parse(text);
        state.Set("Version", version);
        MigrationEffects effects;
        // All the steps are passed in, but with version + 1 as the target just one of them runs.
        New<MigrationRunner>(Migrations::Get(), version + 1)->Run(state, effects);
        // Reached only if the run did not throw, so a failing step changes neither files nor
        // settings.
        effects.Apply();
        // Taken out again so that the documents in the tests need not repeat it. Set it anew
        // before loading the result as a state.
        state.Remove("Version");
        return state;
    }

    std::filesystem::path File(const std::string& id) const { return Options.DataFolder / ("image_" + id + ".txt"); }
    // The content is the id the file was made for, so after a rename Painted still tells where the
    // progress came from, and "nothing" means there is no file.
    void Paint(const std::string& id) const { WriteFileAtomically(File(id), id); }
    std::string Painted(const std::string& id) const { return TryReadFile(File(id)).value_or("nothing"); }
};

TEST_F(MigrationsTest, EachStepRewritesItsPartOfTheDocument) {
    struct Case {
        // The version the step starts from. Some occur several times, to show what a step depends
        // on: from 20 the tutorial is added only when the league has a name, and from 26 the
        // variables change only when the quest "01_000_Enter" is completed.
        int Version;
        std::string Before;
        /// Empty when nothing may change.
        std::string After;
    };
    // Details the steps must keep to: from 21 a prefix goes wherever it stands, so
    // "xdb-lb_ydb-lb_" becomes "xy". From 24 an unknown hero type 99 gives its number, "99X", and
    // an empty skin stays empty. From 29 a Cyrillic letter that looks like C becomes the Latin
    // one, and empty and null entries drop out. From 33 the gold grows by 50, 7 to 57, and a list
    // of buffs survives as [5] but not as [5,6]. From 38 "SubscriptionAlbum2" is renamed, while
    // "SubscriptionAlbumX", without a number, keeps its id.
    const std::vector<Case> cases = {
        {19,
         R"({"Player":{},"Quests":{},"PiggyBank":{},"Resources":{"Resources":[{"Type":2},{"Type":0},{"Type":1}]},
             "Tutorials":{"CompletedTutorials":["WishesScene","Zoom","QuestTutorial"]}})",
         R"({"Player":{},"Resources":{"Resources":[{"Type":2},{"Type":1}]},"Tutorials":{"CompletedTutorials":["Zoom"]}})"},
        {20, R"({"Player":{},"Leagues":{"Name":"Ann"},"Tutorials":{"CompletedTutorials":[]}})",
         R"({"Player":{},"Leagues":{"Name":"Ann"},"Tutorials":{"CompletedTutorials":["LeaguesTutorial"]}})"},
        {20, R"({"Player":{},"Leagues":{"Name":""},"Tutorials":{"CompletedTutorials":[]}})"},
        {21, R"({"LevelsCollection":{"CurrentLevels":["db-lp_a","","xdb-lb_ydb-lb_"],"CompletedLevels":3}})",
         R"({"LevelsCollection":{"CurrentLevels":["a","","xy"],"CompletedLevels":null,"InProgressLevels":null}})"},
        {22, R"({"LevelsCollection":{"CompletedLevels":["b"],"CurrentLevels":["a"]}})",
         R"({"LevelsCollection":{"Collections":[{"Id":")" +
             Resolve<GameDef>()->LevelsCollection->CollectionsSetsDefs.at(0)->Id +
             R"(","CurrentLevels":["a"],"InProgressLevels":null,"CompletedLevels":["b"],"IsOwned":true,"IsViewed":true}]}})"},
        {22, R"({"LevelsCollection":{"Collections":[]}})"},
        {23, R"({"LevelsCollection":{"Collections":[{"CurrentLevels":["a"],"CompletedLevels":[]}]}})",
         R"({"LevelsCollection":{"Collections":[{"CurrentLevels":[{"Id":"a","Buffs":[]}],"CompletedLevels":[]}]}})"},
        {24, R"({"Heroes":{"Heroes":[{"Type":3,"Skin":"Red"},{"Type":99,"Skin":"X"},{"Type":1,"Skin":""}]}})",
         R"({"Heroes":{"Heroes":[{"Type":3,"Skin":"CatRed"},{"Type":99,"Skin":"99X"},{"Type":1,"Skin":""}]}})"},
        {25,
         R"({"Events":{"ExpiredEvents":["NoAdsOfferEvent.v2","e"],
             "CompleteTime":[{"Id":"NoAdsOfferEvent.v2","Time":NaN},{"Id":"e"}],"OfferEvents":[]}})",
         R"({"Events":{"ExpiredEvents":["e"],"CompleteTime":[{"Id":"e"}],"OfferEvents":[
             {"DefId":"NoAdsOfferEvent.v2","EndTime":2147483647,"LastPopupTimestampUtc":0,"PopupCounter":3}]}})"},
        {25, R"({"Events":{"OfferEvents":[{"DefId":"NoAdsOfferEvent.v2","EndTime":5}]}})",
         R"({"Events":{"OfferEvents":[{"DefId":"NoAdsOfferEvent.v2","EndTime":2147483647}]}})"},
        {26, R"({"Variables":"FrontDoorOpened=0;","Quests":{"CompletedQuests":["01_000_Enter"]}})",
         R"({"Variables":"FrontDoorOpened;HideMansionFacade;","Quests":{"CompletedQuests":["01_000_Enter"]}})"},
        {26, R"({"Variables":"","Quests":{"CompletedQuests":["other"]}})"},
        {29,
         R"({"LevelsCollection":{"Collections":[{"CurrentLevels":[{"Id":"64_\u0421rystal"},{"Id":"32_Animals_1.13"},{}],
             "InProgressLevels":["","32_Animals_1.12",null]}]}})",
         R"({"LevelsCollection":{"Collections":[{"CurrentLevels":[{"Id":"64_Crystal"},{"Id":"32_Animals_1.13"},{}],
             "InProgressLevels":["32_Animals_1_12"],"CompletedLevels":null}]}})"},
        {30, R"({"Variables":"a=b;","Quests":{"CompletedQuests":["03_007_Cat"]}})",
         R"({"Variables":"a=b;hero.cat.siting=0;","Quests":{"CompletedQuests":["03_007_Cat"]}})"},
        {32, R"({"Quests":{"CompletedQuests":["00_001_OpenGift","01_006_Easel"],"ActiveQuests":[]}})"},
        {32, R"({"Quests":{"CompletedQuests":["00_001_OpenGift"]}})"},
        {33,
         R"({"Boosters":{"Boosters":[{"Amount":2},{"Amount":1}]},"Resources":{"Resources":[{"Type":1,"Amount":7}]},
             "LevelsCollection":{"Collections":[{"CurrentLevels":[{"Buffs":[5]},{"Buffs":[5,6]}],
             "CompletedLevels":[{"Buffs":[1]}]}]}})",
         R"({"Boosters":{"Boosters":[{"Type":1,"Amount":1},{"Type":6,"Amount":2}]},
             "Resources":{"Resources":[{"Type":1,"Amount":57}]},"LevelsCollection":{"Collections":[
             {"CurrentLevels":[{"Buffs":[5]},{"Buffs":[]}],"CompletedLevels":[{"Buffs":[]}]}]}})"},
        {33, R"({"Boosters":{"Boosters":[{"Amount":2}]}})",
         R"({"Boosters":{"Boosters":[{"Type":1,"Amount":0},{"Type":6,"Amount":5}]}})"},
        {35, R"({"Quests":{"CompletedQuests":[]}})"},
        {35, R"({"Quests":{"CompletedQuests":[]},"Tutorials":{"CompletedTutorials":["LevelsFeedTutorial"]}})"},
        {37,
         R"({"Scenes":{"Scenes":[{"Id":"BrookCottage","CurrentLocationId":""},{"Id":"Ravine"}],"CurrentSceneId":"BrookCottage"}})",
         R"({"Scenes":{"Scenes":[{"Id":"Mansion","CurrentLocationId":""},{"Id":"Ravine"}],"CurrentSceneId":"Mansion"}})"},
        {37, R"({"Scenes":{"Scenes":null,"CurrentSceneId":"Ravine"}})"},
        {37, R"({"Player":{}})"},
        {38,
         R"({"LevelsCollection":{"Collections":[{"Id":"SubscriptionAlbum2","DefId":"SubscriptionAlbum"},
             {"Id":"SubscriptionAlbumX","DefId":"SubscriptionAlbum"},{"Id":"Starter","DefId":"Starter"},{"Id":7}]}})",
         R"({"LevelsCollection":{"Collections":[{"Id":"Subscription2","DefId":"Subscription"},
             {"Id":"SubscriptionAlbumX","DefId":"Subscription"},{"Id":"Starter","DefId":"Starter"},{"Id":7}]}})"},
        {38, R"({"LevelsCollection":{"Collections":[{"Id":"Subscription1","DefId":"Subscription"}]}})"}};
    for (const Case& step : cases) {
        // Both sides go through Dump, so the line breaks and indents of the expected texts do not
        // matter.
        EXPECT_EQ(RunStep(step.Version, step.Before).Dump(),
                  Json::Parse(step.After.empty() ? step.Before : step.After).Dump())
            << "from version " << step.Version;
    }
}

TEST_F(MigrationsTest, AResetKeepsTheProfileAndCanBeRestored) {
    // Each step has its own condition for a reset. From 32 the opening quest is active and not
    // completed; from 35 the tutorials are there without "LevelsFeedTutorial". The table above has
    // the counterparts that stay as they are.
    for (const auto& [version, quests] :
         {std::pair{32, R"({"CompletedQuests":[],"ActiveQuests":[{"DefId":"00_001_OpenGift"}]})"},
          {35, R"({"CompletedQuests":[]})"}}) {
        Json state = RunStep(version, fmt::format(R"({{"InApps":{{"Kept":1}},"Tutorials":{{"CompletedTutorials":[]}},
                                                      "Quests":{}}})",
                                                  quests));
        EXPECT_EQ(state.At("InApps").Dump(), R"({"Kept":1})");
        EXPECT_EQ(state.At("Tutorials").Dump(), "{}");
        EXPECT_EQ(state.At("Quests").At("CurrentDay").At("DefId").AsText(), "01_Day");
        // RunStep has removed the version, and a state without one is taken for the oldest and
        // would run through all the steps.
        state.Set("Version", version + 1);
        State()->OverrideLocalState(state.Dump());
        Play("phone");
        // A state given up as damaged would start a new game with 300, so this amount shows that
        // the reset one was read.
        EXPECT_EQ(Gold(), 2500);
    }
}

TEST_F(MigrationsTest, TheFirstAdventureIsResetAndItsEnergyRefunded) {
    const std::string before = R"({
        "Adventures":{"ActiveAdventures":[{"Id":"FoggyRavine_1","LevelState":{"objectsStates":[
            {"Id":"rock","State":"x{\"Burned\":-1}"},{"Id":"bush","State":"{\"Burned\":12}"},
            {"Id":"unlisted","State":"{\"Burned\":-1}"},{"Id":"rock"}]}}],"CompletedAdventures":["old"]},
        "Events":{"AdventureEvents":[{"DefId":"AdventureEvent_1","EndTime":1}],"ExpiredEvents":["AdventureEvent_1"]},
        "Items":{"Items":[1]},"Tutorials":{"CompletedTutorials":["AdventureDestroyTutorial","Zoom"]}})";
    RunStep(28, before);
    // Without a map only the bush counts, with its own 12. The -1 of the others has to be looked
    // up, and there is nothing to look it up in.
    EXPECT_EQ(Storage()->GetInt("1.24_compensation_size"), 12);

    // The later of the two lines for "rock" holds, and the carriage return and the blank line do
    // no harm.
    WriteContent("MigrationData/DestructablesMigrationMap_1.23.bytes", Gzip::Compress("rock,1\r\n \nrock,40\n"));
    EXPECT_EQ(RunStep(28, before).Dump(), Json::Parse(R"({
        "Adventures":{"ActiveAdventures":[],"CompletedAdventures":["FoggyRavine_1"],
            "CurrentAdventureId":"FoggyRavine_1","LastCompletedQuest":[]},
        "Events":{"AdventureEvents":[{"DefId":"AdventureEvent_1","EndTime":2147483647}],
            "ExpiredEvents":["AdventureEvent_1"]},
        "Items":{"Items":[]},"Tutorials":{"CompletedTutorials":["Zoom"]}})")
                                              .Dump());
    // 12 for the bush and 40 for the rock. "unlisted" is not in the map and adds nothing, nor does
    // the second rock, which has no state. The sum replaces the 12 of the first run and is not
    // added to it.
    EXPECT_EQ(Storage()->GetInt("1.24_compensation_size"), 52);
}

// The rework clears the last adventure quest with an empty list; the state must still load whole.
TEST_F(MigrationsTest, AStateWhoseFirstAdventureWasReworkedLoads) {
    State()->OverrideLocalState(R"({"Version":27,"Resources":{"Resources":[{"Type":1,"Amount":40}]},
        "Adventures":{"ActiveAdventures":[{"Id":"FoggyRavine_1"}],"CompletedAdventures":[],"LastCompletedQuest":"q"},
        "Events":{"CompletedEvents":["AdventureEvent_1"]}})");
    Load();
    // The 40 of the state, not the 300 of a new game: it was read whole.
    EXPECT_EQ(Gold(), 40);
    const auto adventures = Resolve<AdventuresData>();
    EXPECT_EQ(adventures->CompletedAdventures.Items(), std::vector<std::string>{"FoggyRavine_1"});
    // The empty list that the step leaves in place of "q" is read as an empty text.
    EXPECT_EQ(adventures->LastCompletedQuest, "");
}

TEST_F(MigrationsTest, AnAlbumOfTheSubscriptionKeepsItsPicturesUnderItsNewName) {
    // The picture must be known before the load, as the album refers to it by its id.
    Resolve<LevelsData>()->Add(0, TestPictures::Def("fern"), TestPictures::File({2, 2}));
    State()->OverrideLocalState(R"({"Version":38,"LevelsCollection":{"Collections":[
        {"Id":"SubscriptionAlbum2","DefId":"SubscriptionAlbum","CurrentLevels":[{"Id":"fern"}],"IsOwned":true}]}})");
    Load();
    const auto album = Resolve<LevelsCollectionData>()->GetCollection("Subscription2");
    ASSERT_TRUE(album);
    EXPECT_EQ(album->Def->Id, "Subscription");
    EXPECT_TRUE(album->Contains("fern"));
    EXPECT_EQ(Resolve<ILocalizationService>()->Localize(album->Name()), "Club Album: Meadow Days");
    // The album was renamed, not copied: nothing is found under the old id.
    EXPECT_FALSE(Resolve<LevelsCollectionData>()->GetCollection("SubscriptionAlbum2"));
}

TEST_F(MigrationsTest, TheOldestStateComesThroughWithItsProgressFiles) {
    // Pictures whose progress files the migrations delete, unlike those below, which are renamed.
    const std::vector<std::string> dropped = {"48_Fashion_1.8", "64_CuteFox", "64_Landscape_9", "48_Drinks_6"};
    for (const std::string& id : dropped)
        Paint(id);
    // The first file gets its new name with the prefix gone and 1.1 turned into 1_1. The other two
    // end up wanting the same name: the file already called "owl" keeps its content, and the
    // prefixed one is removed.
    for (const char* id : {"db-lp_32_Animals_1.1", "db-lb_owl", "owl"})
        Paint(id);
    // Set so that the check after the load shows the migrations clearing it.
    Intro::SetViewed(true);
    // There is no "Version" here, which makes it a state of the oldest kind.
    State()->OverrideLocalState(R"({"Resources":{"Resources":[{"Type":1,"Amount":40}]},
        "Boosters":{"Boosters":[{"Type":2,"Amount":3}]},
        "LevelsCollection":{"CurrentLevels":["db-lp_32_Animals_1.1","db-lb_owl"],"CompletedLevels":[]}})");
    Load();

    // 40 and the 50 added by the step from 33.
    EXPECT_EQ(Gold(), 90);
    EXPECT_FALSE(Intro::IsViewed());
    EXPECT_EQ(Painted("32_Animals_1_1"), "db-lp_32_Animals_1.1");
    EXPECT_EQ(Painted("owl"), "owl");
    EXPECT_EQ(Painted("db-lb_owl"), "nothing");
    for (const std::string& id : dropped)
        EXPECT_EQ(Painted(id), "nothing");
}

TEST_F(MigrationsTest, ARenamedPictureHasItsProgressInTheSameRun) {
    Resolve<LevelsData>()->Add(0, TestPictures::Def("fern"), TestPictures::File({2, 2}));
    // The progress lies under the old name. It must be moved before the picture reads its
    // progress, or the picture would come up without it until a later start.
    WriteFileAtomically(File("db-lp_fern"), LevelOnDiskSave{{.Progress = 0.5f}}.Dump());
    State()->OverrideLocalState(
        R"({"Version":21,"LevelsCollection":{"CurrentLevels":["db-lp_fern"],"CompletedLevels":[]}})");
    Load();
    // 0.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(Resolve<LevelsData>()->GetLevel("fern")->Progress, 0.5f);
}

TEST_F(MigrationsTest, AStateThatFailsHalfWayTouchesNoFile) {
    Paint("db-lp_a");
    // "CompletedLevels" is missing, so the step fails after it has begun with the pictures in
    // "CurrentLevels".
    State()->OverrideLocalState(R"({"Version":21,"LevelsCollection":{"CurrentLevels":["db-lp_a"]}})");
    Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Migration not applied: CompletedLevels"), _));
    // The rename was only noted, not carried out, so the file still has its old name.
    EXPECT_EQ(Painted("db-lp_a"), "db-lp_a");
}

TEST_F(MigrationsTest, APictureIdCannotLeadOutOfTheDataFolder) {
    // The id continues with "/../../victim", so its path goes through a folder "image_db-lp_", or
    // "image_" once the prefix is gone, then up twice, out of the data folder to victim.txt. Both
    // folders are made because on some systems such a path leads nowhere unless they exist.
    std::filesystem::create_directories(Options.DataFolder / "image_db-lp_");
    std::filesystem::create_directories(Options.DataFolder / "image_");
    const std::filesystem::path outside = Options.DataFolder.parent_path() / "victim.txt";
    WriteFileAtomically(outside, "kept");
    RunStep(21, R"({"LevelsCollection":{"CurrentLevels":["db-lp_/../../victim"]}})");
    // The refused id is reported once, and the file outside stays where it is.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(std::filesystem::exists(outside));
}

} // namespace
} // namespace TansyBrook
