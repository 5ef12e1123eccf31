/*
 * Turns the player's model into its saved JSON document and back, and checks what survives the
 * trip. Most tests change or restore the shared GameData, then read the result through the
 * resolved models or by comparing the whole document as text. Definitions are written before a
 * restart, since the models are built from them, and a save is restored on top of that. Variables
 * have their own text form inside the document, which is tested by itself and together with the
 * defaults.
 */
#include "model/boosters/boosters_data.h"
#include "model/model_tasks.h"
#include "model/player/in_apps_data.h"
#include "model/player/player_analytics_data.h"
#include "model/player/player_controller.h"
#include "model/player/player_data.h"
#include "model/player/settings_data.h"
#include "model/resources/resources_data.h"
#include "model/scenes/scenes_data.h"
#include "model/variables/macro_executor.h"
#include "model/variables/timeline_variables.h"
#include "model/variables/variables_controller.h"
#include "model/variables/variables_data.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

class GameDataTest : public ModelTest {
protected:
    // The whole document as one string, so that two states can be compared at once, including the
    // parts a test does not name.
    static std::string SavedText() { return Resolve<GameData>()->Save().ToJson().Dump(); }
    // Applies the save to the running models without a restart. Bad JSON and bad fields come out
    // of here as exceptions.
    static void Restore(std::string_view json) { Resolve<GameData>()->Restore(GameSave::FromJson(Json::Parse(json))); }
};

TEST_F(GameDataTest, TheDocumentKeepsItsFormat) {
    const std::string text = SavedText();
    // Compared as text and not as parsed JSON, so a change in the order of the fields fails too.
    EXPECT_THAT(text, testing::StartsWith(R"({"Version":39,"Timestamp":0,"Player":{"GdprAcceptingTime":0,)"));
    EXPECT_THAT(
        text, testing::HasSubstr(R"("Resources":{"Resources":[{"Type":0,"Amount":100,"IsInfinite":false},{"Type":2,)"));
    EXPECT_THAT(text,
                testing::HasSubstr(R"("EnergyGenerator":{"LastGenTime":-1,"NextGenTime":-1,"PauseTime":-1,)"
                                   R"("InfiniteEnergyStartTime":0,"InfiniteEnergyEndTime":-1,"InfiniteReason":null})"));
    // PlayerAnalytics is one of the saved parts, but a new player's document leaves it out.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("PlayerAnalytics")));
}

// The saved document's parts, in its order. A part that is added, removed or moved must show here.
TEST_F(GameDataTest, TheSavedPartsKeepTheirOrder) {
    const std::vector<std::string_view> parts = {"Player",
                                                 "Settings",
                                                 "InApps",
                                                 "Ads",
                                                 "RemotePush",
                                                 "Quests",
                                                 "Events",
                                                 "Variables",
                                                 "Heroes",
                                                 "Locations",
                                                 "Lobby",
                                                 "Resources",
                                                 "EnergyGenerator",
                                                 "DailyBonuses",
                                                 "Boosters",
                                                 "CoreMechanics",
                                                 "Subscription",
                                                 "Tutorials",
                                                 "Scenarios",
                                                 "Slots",
                                                 "AbTestsData",
                                                 "IdfaData",
                                                 "LevelsCollection",
                                                 "LootBoxes",
                                                 "HappyHours",
                                                 "Leagues",
                                                 "RateUs",
                                                 "Scenes",
                                                 "CoreBackgrounds",
                                                 "StoryState",
                                                 "PiggyBank",
                                                 "Cashback",
                                                 "Roulettes",
                                                 "Mall",
                                                 "Wardrobe",
                                                 "Adventures",
                                                 "Items",
                                                 "PlayerAnalytics",
                                                 "WinLooseStreak",
                                                 "AdContinueSave",
                                                 "GameplayEnergyGenerator",
                                                 "GameplayEnergySave"};
    // Compares the names one by one in order, so a part that was merely moved fails as well.
    EXPECT_THAT(GameData::SavedParts(), testing::ElementsAreArray(parts));
}

TEST_F(GameDataTest, ProgressSurvivesARestart) {
    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    Resolve<ResourcesData>()->Gold()->Spend(40, {});
    Resolve<BoostersData>()->GetBooster(BoosterType::Search)->Add(3, {});
    Resolve<SettingsData>()->SetIsMusicEnabled(false);
    // The spaces around the name are trimmed, and the Cyrillic letters check that text outside
    // ASCII comes back unchanged.
    Resolve<PlayerController>()->SetName("  Ада ");
    Resolve<InAppsData>()->Purchases.push_back({"gold.small", 5, "t1"});
    Resolve<VariablesController>()->SetBoolVariable("seen", true);
    Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Cat, "Tom");
    Resolve<PlayerAnalyticsData>()->IncreaseIntKeyValue("levels_completed");
    Resolve<PlayerAnalyticsData>()->FunnelProgress["main"] = 4;
    Resolve<PlayerAnalyticsData>()->AddSentFunnelIndex("main", 2);
    Resolve<PlayerAnalyticsData>()->AddAchievedDayTarget("first");
    // Taken after the last change and before the restart, so it covers the progress made above.
    const std::string before = SavedText();

    SaveAndRestart();
    // Equal text shows that nothing was lost in either direction. The values below are read from
    // the models as well, since a document could repeat itself without reaching them.
    EXPECT_EQ(SavedText(), before);
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold - 40);
    EXPECT_EQ(Resolve<BoostersData>()->GetCount(BoosterType::Search), 3);
    EXPECT_EQ(Resolve<PlayerController>()->GetName(), "Ада");
    EXPECT_TRUE(Resolve<PlayerAnalyticsData>()->WasFunnelIndexSent("main", 2));
}

TEST_F(GameDataTest, AbsentListsKeepWhatANewPlayerHas) {
    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    // Three ways of having no list: Boosters is null, Scenes is empty and Resources is not
    // mentioned. Each must leave the starting values alone instead of clearing them.
    Restore(R"({"Version": 37, "Boosters": null, "Scenes": {}, "Player": {"FirstLaunchVersion": ""}})");
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold);
    // The dog was given no name by the save, so it keeps one of the three that a new player may
    // get.
    EXPECT_THAT(Resolve<IScenesData>()->AnimalNames()->GetName(HeroType::Dog),
                testing::AnyOf("Biscuit", "Toffee", "Pip"));
    // An empty version string is read as no version at all.
    EXPECT_FALSE(Resolve<PlayerData>()->FirstLaunchVersion.Exists());
}

TEST_F(GameDataTest, AnUnreadableRecordIsNamedAndChangesNothing) {
    const std::string before = SavedText();
    // The Player part is valid and comes first, yet its name must not be applied when Boosters
    // fails. The message leads to the exact field, down to the index in the list.
    EXPECT_THAT([] { Restore(R"({"Player": {"Name": "Ada"}, "Boosters": {"Boosters": [{"Amount": "many"}]}})"); },
                testing::ThrowsMessage<SerializationError>(testing::StartsWith("Boosters: Boosters[0].Amount")));
    EXPECT_EQ(SavedText(), before);
    // This is well-formed JSON, but a list where the document has to be an object.
    EXPECT_THROW(Restore("[]"), JsonError);
}

TEST_F(GameDataTest, RoomsAreRestoredByPositionAndScenesById) {
    // The two files disagree on purpose: the rooms are defined as hall and attic, while the scene
    // lists cellar, attic and hall. Cellar has no definition and is passed over, so attic becomes
    // the first room of the house.
    WriteContent("Defs/Locations.json", R"([{"Id": "hall"}, {"Id": "attic"}])");
    WriteContent("Defs/Scenes.json",
                 R"([{"Id": "house", "Locations": ["cellar", "attic", "hall"]}, {"Id": "garden"}])");
    Restart();
    const auto scenes = Resolve<IScenesData>();
    EXPECT_EQ(scenes->CurrentScene()->CurrentLocation()->Def->Id, "attic");

    Restore(R"({"Scenes": {"Scenes": [{"Id": "gone"}], "CurrentSceneId": "gone"}})");
    // The saved scene no longer has a definition, so the game falls back to the first one instead
    // of failing.
    EXPECT_EQ(scenes->CurrentScene()->Def->Id, "house");
    Restore(R"({"Scenes": {"Scenes": [{"Id": "garden"}], "CurrentSceneId": "garden"},
                "Locations": {"Rooms": [{}, {"Decors": [{"Id": "lamp", "IsVisible": true}]}, {}]}})");
    EXPECT_EQ(scenes->CurrentScene()->Def->Id, "garden");
    EXPECT_TRUE(Resolve<LocationsData>()->FindLocationDataById("attic")->Decors.At("lamp").IsVisible);
}

TEST_F(GameDataTest, PlayTimeIsCountedOnceAndOnlyInSessions) {
    const auto player = Resolve<PlayerController>();
    const int start = Now();
    player->StartSession();
    SkipSeconds(10);
    // Time in a session still open is counted as well, without waiting for its end.
    EXPECT_EQ(player->GetTotalGameDuration(), 10);
    // Starting again inside an open session must not begin a new one: the duration goes on to 10 +
    // 15 = 25.
    player->StartSession();
    SkipSeconds(15);
    EXPECT_EQ(player->GetSessionDuration(), 25);
    player->EndSession();
    SkipSeconds(100);
    // The session has already ended, so the 100 seconds before this second call are not added.
    player->EndSession();
    player->StartSession();
    SkipSeconds(5);
    // 25 seconds from the first session and 5 from the one now open.
    EXPECT_EQ(player->GetTotalGameDuration(), 30);
    EXPECT_EQ(Resolve<PlayerData>()->FirstLaunchUtcTime, start);
}

TEST(VariablesTextTest, ReadsLooselyAndWritesPlainly) {
    for (const auto& [read, written] :
         {std::pair{"a;b=2;; ;c=;", "a;b=2;c=;"}, {"x=1=2", "x;"}, {"a=1;b;a=true", "a=true;b;"}, {"", ""}})
        EXPECT_EQ(VariablesData::MakeSave(VariablesData::ParseSave(read)), written);
}

TEST_F(GameDataTest, DefaultsFillOnlyVariablesWithoutAValue) {
    WriteContent("Defs/Variables.json", R"({"DefaultValues": {"door": "shut", "note": "hello", "seen": "1"}})");
    Restart();
    // Door has a value, note has an empty one and seen is not there at all, so the defaults have
    // one case of each.
    Restore(R"({"Variables": "door=open;note=;"})");
    const auto variables = Resolve<VariablesController>();
    std::vector<std::string> changed;
    // Subscribed after the restore, so that the list holds only the changes made below.
    variables->OnVariableChanged.Subscribe(variables, [&](const std::string& name) { changed.push_back(name); });

    New<LoadDefaultVariablesTask>()->Run();
    // Neither this call nor the next one is announced: door is already open, and a variable that
    // does not exist already counts as false.
    variables->SetVariable("door", "open");
    variables->SetBoolVariable("absent", false);
    EXPECT_THAT(changed, testing::ElementsAre("note", "seen"));
    // The empty note was filled like an absent variable, and door kept its saved value. Seen,
    // whose default is 1, is written as the bare name, and absent was not added.
    EXPECT_EQ(Resolve<VariablesData>()->Save(), "door=open;note=hello;seen;");
}

TEST_F(GameDataTest, DialogueGetsThePetsNamesAndTimelineVariables) {
    Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Cat, "Tom");
    TimelineVariables::SetVariable("$dish", "fish");
    // The cat's name is replaced at both places, and the punctuation right after a macro is not
    // taken for part of its name.
    EXPECT_EQ(MacroExecutor::Execute("$catname! $catname, $dish!"), "Tom! Tom, fish!");
}

} // namespace
} // namespace TansyBrook
