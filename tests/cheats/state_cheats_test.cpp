/*
 * Tests the cheats that wipe, replace or display the saved state, along with those that report on
 * bundles, the changelog and image loading. The destructive ones share an ending: saving goes off
 * and a quit is requested, so the running game cannot write its old state over the new one. Tests
 * that go on after such an ending must restart the game and enable saving again. The display
 * cheats put their text into a debug message window, which Message reads and closes.
 */
#include <fstream>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/levels_data.h"
#include "cheats/commands/saved_state_cheats.h"
#include "cheats/commands/state_cheats.h"
#include "cheats/debug_message_window.h"
#include "defs/catalogue/level_def.h"
#include "defs/changelog/version_info_def.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "features/changelog/changelog_cheats.h"
#include "model/quests/quests_data.h"
#include "persistence/game_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "runtime/data/json.h"
#include "support/main_screen_test.h"
#include "support/pictures.h"
#include "ui/images/addressable_image.h"
#include "ui/images/addressable_image_cheats.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The settings key under which the local save is stored; the tests write and read it directly to
// see what a cheat did to it.
constexpr std::string_view LocalState = "stateSaver.localState";

class StateCheats : public MainScreenTest {
protected:
    // Saving starts enabled so that a later check for it being off proves that the cheat turned it
    // off.
    StateCheats() { Resolve<IGameStateController>()->SetEnabled(true); }

    template <class T, class... Args>
    static Ref<T> Make(Args... args) {
        return RootContainer().Create<T>(std::move(args)...);
    }
    // The content does not matter, only that a file of this name exists in the game's data folder.
    static void WriteFile(const std::string& name) { std::ofstream(Game::Current().DataFolder() / name) << "x"; }
    static bool HasFile(const std::string& name) {
        return std::filesystem::exists(Game::Current().DataFolder() / name);
    }
    /// The text of the message window, which it then closes.
    std::string Message() {
        const Ref<DebugMessageWindow> window = Resolve<WindowManager>()->GetWindow<DebugMessageWindow>();
        if (!window)
            return "none";
        const std::string text = window->MessageProperty->GetValue();
        // The window is closed through its own button and given half a second to go, so that a
        // later call does not find the old one. Without a window the answer is "none", which makes
        // a failed comparison readable.
        window->OnOkButtonClick();
        RunSeconds(0.5);
        return text;
    }
};

TEST_F(StateCheats, ClearingSavesLeavesOnlyTheCloudFlagAndNoProgressFileAndQuitsWithSavingOff) {
    for (const bool ignoreCloud : {false, true}) {
        // The first pass leaves the game with a quit requested and saving off, so the second needs
        // a fresh game for its last two checks to mean anything.
        Restart();
        Resolve<IGameStateController>()->SetEnabled(true);
        StoredSettings& settings = StoredSettings::Current();
        settings.SetInt("some.counter", 3);
        settings.SetString(LocalState, "{}");
        for (const char* name : {"image_cottage.txt", "image_cottage.png", "old_image_b.txt"})
            WriteFile(name);
        // Drops messages logged so far, so the one about the deleted file can only come from the
        // cheat.
        TakeMessages();

        const Ref<ClearSavesCheat> cheat = Make<ClearSavesCheat>(ignoreCloud);
        EXPECT_EQ(cheat->Name(), ignoreCloud ? "Clear Saves (Ignore cloud save once)" : "Clear Saves");
        cheat->Execute();

        // The flag has to survive the wipe that removes the other settings: it reads 1 when the
        // cloud save is to be ignored once and 0 otherwise.
        EXPECT_EQ(settings.TryGetInt("cheats.ignore-cloud-state-once"), ignoreCloud ? 1 : 0);
        EXPECT_FALSE(settings.HasKey("some.counter"));
        EXPECT_FALSE(settings.HasKey(LocalState));
        // Only image_cottage.txt has both the image_ start and the .txt ending. The .png has just
        // the start and old_image_b.txt just the ending, so each shows that one half of the
        // pattern is not enough.
        EXPECT_FALSE(HasFile("image_cottage.txt"));
        EXPECT_TRUE(HasFile("image_cottage.png"));
        EXPECT_TRUE(HasFile("old_image_b.txt"));
        EXPECT_THAT(TakeMessages(), Contains(HasSubstr("Level save 'image_cottage.txt' deleted.")));
        EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());
        EXPECT_TRUE(Game::Current().IsQuitRequested());
    }
}

TEST_F(StateCheats, APreparedStateReplacesTheLocalOneAndQuitsAndAMissingOneQuitsLeavingTheLocalOne) {
    WriteContent("States/Test.json", R"({"Version": 1})");
    StoredSettings::Current().SetString(LocalState, "before");

    TakeMessages();
    {
        const Ref<LoadStateCheat> missing = Make<LoadStateCheat>(std::string("Day 9"), std::string("States/Nothing"));
        // Every day shows open, one without a state too.
        EXPECT_FALSE(missing->IsLocked());
        missing->Execute();
    }
    // A path without a state must not cost the player the save already there, although saving
    // still goes off and the quit is still requested.
    EXPECT_EQ(StoredSettings::Current().GetString(LocalState), "before");
    EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());
    EXPECT_TRUE(Game::Current().IsQuitRequested());
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("There is no prepared state 'States/Nothing'")));
    // What a quit would save, had saving been on, does not reach the stored state.
    Resolve<IGameStateController>()->Save(false);
    EXPECT_EQ(StoredSettings::Current().GetString(LocalState), "before");

    // Brings back a game with no quit requested and with saving on, so the checks after the second
    // cheat do not pass on what the first one left.
    Restart();
    Resolve<IGameStateController>()->SetEnabled(true);
    const Ref<LoadStateCheat> prepared = Make<LoadStateCheat>(std::string("Day 8"), std::string("States/Test"));
    EXPECT_FALSE(prepared->IsLocked());
    EXPECT_EQ(prepared->Name(), "Day 8");
    prepared->Execute();
    // The prepared text arrives in the settings exactly as written, without a round trip through
    // the model.
    EXPECT_EQ(StoredSettings::Current().GetString(LocalState), R"({"Version": 1})");
    EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());
    EXPECT_TRUE(Game::Current().IsQuitRequested());
}

TEST_F(StateCheats, TheShippedStatesAreOfTheStoryDaysTheyNameAndRestoreIntoTheModel) {
    // Two quests bracket each day: the last one that must be done and the first one that must not.
    // For Day03 these are 02_004_Lanterns and 03_001_Hatch, so a state saved a quest too early or
    // too late fails.
    struct Case {
        const char* Path;
        const char* LastDone;
        const char* NotYet;
    };
    for (const auto& [path, lastDone, notYet] :
         {Case{"States/Day02", "01_005_Walls", "02_001_Breakfast"},
          Case{"States/Day03", "02_004_Lanterns", "03_001_Hatch"}, Case{"States/Day04", "03_005_Chest", "04_001_Lamp"},
          Case{"States/Day05", "04_005_Dreams", "05_001_Porch"}, Case{"States/Day06", "05_005_PaintBox", "06_001_Seat"},
          Case{"States/Day07", "06_005_Lantern", "07_001_Cake"}}) {
        const Ref<LoadStateCheat> cheat = Make<LoadStateCheat>(std::string("Day"), std::string(path));
        ASSERT_FALSE(cheat->IsLocked()) << path;
        // The state is read here by the serializer and restored straight into the model. The cheat
        // itself is not executed, as it would request a quit in the middle of the loop.
        const std::optional<GameSave> save =
            Resolve<GameStateSerializer>()->Deserialize(Assets::Current().Load<TextAsset>(path)->Text());
        ASSERT_TRUE(save) << path;
        ASSERT_NO_THROW(Resolve<GameData>()->Restore(*save)) << path;
        // Resolved after the restore, so the checks read the model as the state just restored left
        // it. There is no restart between days, so each state is restored over the one before.
        const Ref<QuestsData> quests = Resolve<QuestsData>();
        EXPECT_TRUE(quests->CompletedQuests.Contains(lastDone)) << path;
        EXPECT_FALSE(quests->CompletedQuests.Contains(notYet)) << path;
    }
}

TEST_F(StateCheats, TheOwnedPicturesReportListsCompletedBeforeCurrentAndNullForNoRewardContext) {
    const Ref<LevelsData> catalogue = Resolve<LevelsData>();
    // The current picture enters both the catalogue and the album before the done one, so the
    // expected order can only come from the report putting completed pictures first.
    for (const char* id : {"current", "done"})
        catalogue->Add(catalogue->Levels().size(), TestPictures::Def(id), TestPictures::File({2, 2}));
    const Ref<LevelsCollectionSetData> album = Resolve<LevelsCollectionData>()->GetDefaultCollection();
    album->SetIsOwned(true);
    album->CurrentLevels->Add(catalogue->GetLevel("current"));
    album->CompletedLevels->Add(catalogue->GetLevel("done"));
    // Only the done picture gets a context; the current one keeps none and has to appear as null
    // instead of an empty column.
    catalogue->GetLevel("done")->RewardContext = "LevelsSetOffer";

    const Ref<ShowLevelsReceivedContextCheat> cheat = Make<ShowLevelsReceivedContextCheat>();
    EXPECT_THAT(cheat->Report(), HasSubstr("done:\tLevelsSetOffer\ncurrent:\tnull\n"));
    cheat->Execute();
    EXPECT_EQ(Message(), cheat->Report());
}

TEST_F(StateCheats, TheGameStateIsShownAsIndentedJsonOfTheModel) {
    Make<ShowGameStateCheat>()->Execute();
    const std::string text = Message();
    // A line break shows that the text is indented. The comparison below parses both sides, so it
    // checks the values and leaves the layout out.
    EXPECT_THAT(text, HasSubstr("\n"));
    EXPECT_EQ(Json::Parse(text),
              Json::Parse(Resolve<GameStateSerializer>()->Serialize(Resolve<GameData>()->Save(), true)));
}

TEST_F(StateCheats, TheBundlesReportCountsTheListAndTellsRestrictionStorageAndAnUnknownSize) {
    // The two entries differ on purpose: the first has no restriction and no Uncompressed mark, so
    // it passes and counts as compressed. The second names no existing bundle and asks for 1000
    // completed levels, which this player does not have.
    WriteContent("Defs/PreloadedBundles.json", R"({"PreloadedBundles": [
        {"Id": "Defs/Common"},
        {"Id": "NoSuchBundle", "Uncompressed": true,
         "HardPreloadRestriction": [{"$Type": "CompletedLevelsCountGreaterOrEqualToRestrictionDef", "Count": 1000}]}]})");
    Restart();
    Make<ShowBundlesDataCheat>()->Execute();
    const std::string text = Message();
    EXPECT_THAT(text, HasSubstr("Def contains 2 bundles.\n"));
    // The expected text stops after the dependencies, so whatever follows on that line is left
    // unchecked.
    EXPECT_THAT(text,
                HasSubstr("[Defs/Common]\tRestriction passed. Compressed.\n\t\tSize: unknown (Already in cache?)\n"
                          "\t\tLocations: \n\t\t\t\tDefs/Common, has dependencies: False, "));
    EXPECT_THAT(text, HasSubstr("[NoSuchBundle]\tRestriction not passed. Uncompressed.\n"));
}

TEST_F(StateCheats, TheNewestChangelogIsTheHighestVersionReadAsNumbersAndTheFirstOfEquals) {
    const auto entry = [](const char* version, const char* info) {
        const Ref<VersionInfoDef> def = New<VersionInfoDef>();
        def->Version = Version(version);
        def->Info = info;
        return def;
    };
    // An empty changelog gives an empty reference instead of an error, so a caller has to test for
    // it.
    EXPECT_FALSE(ShowLastVersionChangelogCheat::Newest({}));
    // Read as numbers, 1.10 is above 1.9, though as text it would sort below it. 1.10.0 counts as
    // equal to 1.10, so the earlier entry "b" keeps its place and "c" does not replace it.
    const Ref<VersionInfoDef> newest = ShowLastVersionChangelogCheat::Newest(
        {entry("1.9", "a"), entry("1.10", "b"), entry("1.10.0", "c"), entry("1.2", "d")});
    EXPECT_EQ(newest->Info, "b");
}

TEST_F(StateCheats, TheImageLoadingSwitchOffersTheOtherModeAndKeepsItOverAMenuRebuilt) {
    // The mode is static and shared by all images, so it is set first to give the test a known
    // start.
    AddressableImage::SetLoadAsync(false);
    const Ref<SwitchAsyncAddressableImageLoadingCheat> first = Make<SwitchAsyncAddressableImageLoadingCheat>();
    EXPECT_EQ(first->Name(), "Set async AddressableImage loading");
    first->Execute();
    EXPECT_TRUE(AddressableImage::LoadAsync());
    EXPECT_EQ(Make<SwitchAsyncAddressableImageLoadingCheat>()->Name(), "Set sync AddressableImage loading");
    // A cheat's name is fixed when it is made: the executed one still offers async, while one made
    // after the switch reads the new mode and offers sync.
    EXPECT_EQ(first->Name(), "Set async AddressableImage loading");
}

} // namespace
} // namespace TansyBrook
