/*
 * Executes cheats of single features, from forced crashes and toasts to the roulette, the heat
 * meter and the destroyed look of rooms, and checks their names, their locks and what a tap
 * changes. FeatureCheats opens the cheat menu on demand and can bind a recorder in place of the
 * toast service; WorldCheats adds its own slot definitions on top. Recorders are bound before the
 * cheats that should reach them are created. Taps that open or close windows are followed by some
 * simulated time before the menu's state is read.
 */
#include <gmock/gmock.h>

#include "adventures/fog/fog_cheats.h"
#include "analytics/backends/push_messaging.h"
#include "catalogue/collections/levels_collection_data.h"
#include "cheats/cheat_window.h"
#include "engine/host/stored_settings.h"
#include "features/roulettes/roulette_cheats.h"
#include "features/roulettes/roulette_controller.h"
#include "liveops/subscription/subscription_cheats.h"
#include "model/painting/core_mechanics_data.h"
#include "model/painting/heat_progress_data.h"
#include "model/resources/resources_data.h"
#include "model/rooms/slots_data.h"
#include "monetisation/ads/ads_cheats.h"
#include "painting/effects/drag_touch_circle_effect.h"
#include "painting/effects/painting_feel_cheats.h"
#include "painting/heat/heat_progress_cheat_data.h"
#include "painting/heat/heat_progress_cheats.h"
#include "painting/mechanics/core_mechanic_config_cheat.h"
#include "painting/view/long_tap_cheats.h"
#include "painting/view/pixel_image_controller.h"
#include "persistence/game_data.h"
#include "rooms/slots_controller.h"
#include "rooms/world/world_cheats.h"
#include "services/stability/crash_anr_detector.h"
#include "services/stability/stability_cheats.h"
#include "services/toasts/native_toasts.h"
#include "standins/backend/installations.h"
#include "support/definitions.h"
#include "support/windows_test.h"
#include "tracking/identity_cheats.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each toast, and whether the menu was still open when it came.
class RecordingToasts final : public INativeToasts {
public:
    void ShowShortToast(std::string text) override { Shown.push_back({std::move(text), CheatWindow::IsOpen()}); }
    // Long toasts go through the short one, so both kinds land in one list in the order they came.
    void ShowLongToast(std::string text) override { ShowShortToast(std::move(text)); }

    struct Toast {
        std::string Text;
        bool MenuOpen;
    };
    std::vector<Toast> Shown;
};

/// Each forced failure, and how many toasts had come before it.
class RecordingDetector final : public ICrashANRDetector {
public:
    explicit RecordingDetector(Ref<RecordingToasts> toasts) : _toasts(std::move(toasts)) {}
    void Initialize(bool, bool) override {}
    // The request is written down and returns, so the test process goes on. The toast count is
    // taken at this moment, which is what lets a test prove that the toast came first.
    void ForceCrash(int delaySeconds) override { Forced.push_back({"crash", delaySeconds, _toasts->Shown.size()}); }
    void ForceANR(int delaySeconds) override { Forced.push_back({"ANR", delaySeconds, _toasts->Shown.size()}); }
    void ClearAll() override {}

    struct Failure {
        std::string What;
        int Delay;
        size_t ToastsBefore;
    };
    // Crashes and ANRs share the list, so their order relative to each other can be checked too.
    std::vector<Failure> Forced;

private:
    // The same recorder the test holds, so the count is live and not a copy from construction.
    Ref<RecordingToasts> _toasts;
};

class FeatureCheats : public WindowsTest {
protected:
    void OpenMenu() {
        Resolve<IWindowsService>()->GetScreen<CheatWindow>()->Activate();
        // The window gets half a second to open before its state is asked for.
        RunSeconds(0.5);
        // A failed ASSERT returns from this function alone; the test that called it is marked as
        // failed but carries on.
        ASSERT_TRUE(CheatWindow::IsOpen());
    }
    Ref<RecordingToasts> RecordToasts() {
        const auto toasts = New<RecordingToasts>();
        // Bound as the interface and also returned, so the test reads the very list that the
        // cheats fill. Call it before creating them.
        RootContainer().BindInstance(toasts).As<INativeToasts>();
        return toasts;
    }
};

TEST_F(FeatureCheats, AForcedFailureLeavesTheMenuAndSaysWhenBeforeItIsRequested) {
    const Ref<RecordingToasts> toasts = RecordToasts();
    const auto detector = New<RecordingDetector>(toasts);
    RootContainer().BindInstance(detector).As<ICrashANRDetector>();
    OpenMenu();
    // The delay shows up in the name, in the toast and in the request; 0 is a valid delay and
    // isn't replaced by a default.
    const Ref<ICheat> crash = RootContainer().Create<ForceCrashCheat>(0);
    EXPECT_EQ(crash->Name(), "Force crash in 0 seconds");
    crash->Execute();
    RootContainer().Create<ForceANRCheat>(3)->Execute();

    // The entries below are read by index, so a wrong count has to stop the test here.
    ASSERT_EQ(toasts->Shown.size(), 2u);
    EXPECT_EQ(toasts->Shown[0].Text, "Force crash scheduled in 0 seconds");
    EXPECT_EQ(toasts->Shown[1].Text, "Force ANR scheduled in 3 seconds");
    // The menu needs time to close after the taps.
    RunSeconds(1);
    EXPECT_FALSE(CheatWindow::IsOpen());
    ASSERT_EQ(detector->Forced.size(), 2u);
    EXPECT_EQ(detector->Forced[0].What, "crash");
    EXPECT_EQ(detector->Forced[0].Delay, 0);
    // One toast before the crash request means that its own message had already been shown: a
    // toast sent afterwards would give 0 here.
    EXPECT_EQ(detector->Forced[0].ToastsBefore, 1u);
    EXPECT_EQ(detector->Forced[1].What, "ANR");
    EXPECT_EQ(detector->Forced[1].Delay, 3);
}

TEST_F(FeatureCheats, TheIdentityCopiesSayWhatTheyHaveAndTheInstallationKeepsItsId) {
    const Ref<RecordingToasts> toasts = RecordToasts();
    // Read up front because it may be empty, and the expected toast depends on that.
    const std::string token = Resolve<PushMessaging>()->RegistrationToken();
    RootContainer().Create<FirebaseRegistrationTokenCheat>()->Execute();
    const Ref<ICheat> installation = RootContainer().Create<FirebaseInstallationIdCheat>();
    installation->Execute();
    // The toast with the id is given frames to arrive; the second tap then runs with an id already
    // in place.
    RunFrames(2);
    installation->Execute();
    RunFrames(2);

    const std::string id = StoredSettings::Current().GetString(Installations::IdKey);
    EXPECT_FALSE(id.empty());
    ASSERT_EQ(toasts->Shown.size(), 3u);
    EXPECT_EQ(toasts->Shown[0].Text, token.empty() ? std::string("No token received") : "Token " + token);
    EXPECT_EQ(toasts->Shown[1].Text, "Installation Id " + id);
    // Both taps must name the same id: one made anew at each tap would differ here.
    EXPECT_EQ(toasts->Shown[2].Text, toasts->Shown[1].Text);
}

TEST_F(FeatureCheats, ALongTapTargetIsKeptToTheHundredthAndAppliedAtOnce) {
    // Offered is what the cheat is created with, Kept what it must turn it into.
    struct Case {
        float Offered;
        float Kept;
    };
    // The first four lie on a hundredth or within float noise of one. 0.125 is exactly half way,
    // 12.5 hundredths, and goes to the even neighbour 12, so 0.12 and not 0.13.
    for (const auto& [offered, kept] : std::initializer_list<Case>{
             {0.1f, 0.1f}, {0.5000001f, 0.5f}, {0.9500002f, 0.95f}, {0.7499999f, 0.75f}, {0.125f, 0.12f}}) {
        // Read in each round, because the last one changed it: the second round starts from 0.1,
        // and its name reads from 0.1 to 0.5.
        const float before = PixelImageController::DefaultLongTapDuration();
        const auto cheat = RootContainer().Create<ChangeLongTapDurationCheat>(offered);
        // Compared without tolerance: the kept value has to be the very float that the literal
        // gives, or the name would print the noise.
        EXPECT_EQ(cheat->TargetDuration, kept) << offered;
        EXPECT_EQ(cheat->Name(), fmt::format("LongTap Duration {} -> {}", before, kept));
        cheat->Execute();
        EXPECT_EQ(PixelImageController::DefaultLongTapDuration(), kept);
    }
}

TEST_F(FeatureCheats, TheRouletteStaysForcedUntilTheReset) {
    RootContainer().Create<ForceRouletteResultCheat>(PaintingBuffType::PixelBucks)->Execute();
    EXPECT_EQ(RouletteController::ForcedResult(), PaintingBuffType::PixelBucks);
    // Unknown stands for no forced result: the cheat then names itself a reset, and executing it
    // clears what the first one set.
    const auto reset = RootContainer().Create<ForceRouletteResultCheat>(PaintingBuffType::Unknown);
    EXPECT_EQ(reset->Name(), "Force Roulette Reset");
    reset->Execute();
    EXPECT_EQ(RouletteController::ForcedResult(), PaintingBuffType::Unknown);
}

TEST_F(FeatureCheats, TheDragRingSwitchesAreOnAtFirstAndEachTapTurnsOneOverForGood) {
    // The second key is in lower case and still finds its switch, as its name offers to turn it
    // off; Radius belongs to neither switch and reads as off.
    const auto temporary = RootContainer().Create<PaintingCircleConfigurationCheat>(std::string("IsTemporary"));
    const auto restart = RootContainer().Create<PaintingCircleConfigurationCheat>(std::string("restartoncolorchange"));
    const auto other = RootContainer().Create<PaintingCircleConfigurationCheat>(std::string("Radius"));
    EXPECT_EQ(temporary->Name(), "Switch IsTemporary to False");
    EXPECT_EQ(restart->Name(), "Switch restartoncolorchange to False");
    EXPECT_EQ(other->Name(), "Switch Radius to True");

    temporary->Execute();
    // The tap on Radius must leave the two real switches alone; the checks below would show a
    // mix-up.
    other->Execute();
    EXPECT_FALSE(DragTouchCircleEffect::Configuration::IsTemporary());
    EXPECT_TRUE(DragTouchCircleEffect::Configuration::RestartOnColorChange());
    EXPECT_EQ(temporary->Name(), "Switch IsTemporary to True");
    // The default of 1 matters: a key that was never written would give 1, so the 0 proves that
    // the new state was stored.
    EXPECT_EQ(StoredSettings::Current().GetInt("DragTouchCircleConfiguration.IsTemporary", 1), 0);
}

TEST_F(FeatureCheats, TheHeatMeterSwitchesShowTheirNewStateAndTheConfigChoiceNeedsAHeatMeter) {
    OpenMenu();
    const auto antiAbuse = RootContainer().Create<HeatProgressAntiAbuseSystemCheat>();
    // The switch starts on, so the first tap turns it off and the second on again. One object
    // serves both taps, which shows that its name is worked out from the current state.
    antiAbuse->Execute();
    EXPECT_FALSE(Resolve<HeatProgressCheatData>()->EnableAntiAbuseSystem);
    EXPECT_EQ(antiAbuse->Name(), "Anti Abuse active: False");
    antiAbuse->Execute();
    EXPECT_EQ(antiAbuse->Name(), "Anti Abuse active: True");

    // Without a heat meter in the player's data the choice of config is locked, and refuses.
    ASSERT_FALSE(Resolve<CoreMechanicsData>()->Find<HeatProgressMechanicData>());
    const auto choice = RootContainer().Create<HeatProgressDifficultySetCheat>(2);
    EXPECT_TRUE(choice->IsLocked());
    // The menu was opened at the top of the test, and a refused tap must leave it open as well as
    // not throw.
    EXPECT_NO_THROW(choice->Execute());
    EXPECT_TRUE(CheatWindow::IsOpen());
}

TEST_F(FeatureCheats, TheHeatMeterLinesFollowTheLiveValuesWhileTheMenuIsOpen) {
    OpenMenu();
    const Ref<CheatWindow> window = Resolve<WindowManager>()->GetWindow<CheatWindow>();
    window->SelectCategory("HeatProgress");
    // Gives the full text of the first line with this start, reading the buttons afresh at each
    // call. A line that isn't there gives "none", which then shows up in the failed comparison.
    const auto label = [&](std::string_view start) {
        for (const Ref<CheatButton>& button : window->FilteredItems->Items()) {
            if (button->NameProperty->GetValue().starts_with(start))
                return button->NameProperty->GetValue();
        }
        return std::string("none");
    };
    const Ref<HeatProgressCheatData> data = Resolve<HeatProgressCheatData>();
    // The value before the change, without which the check after it would prove little.
    EXPECT_EQ(label("Paint Time:"), "Paint Time: 0");

    // Nobody refreshes the menu but its own lines, whichever of the category's values changes.
    data->LevelPaintTime = 12.5f;
    // A second value of the same category, set without any call to the window.
    data->NextDifficulty = "Hard";
    // A little over a second, in which the open menu has to pick up both values by itself.
    RunSeconds(1.2);
    EXPECT_EQ(label("Paint Time:"), "Paint Time: 12.5");
    EXPECT_EQ(label("Next Difficulty:"), "Next Difficulty: Hard");
}

TEST_F(FeatureCheats, AnEntryWhoseTargetTheContentLacksShowsLockedAndATapOnItChangesNothing) {
    struct Case {
        Ref<ICheat> Cheat;
        /// What the tap fails with, if it fails.
        std::string Error;
        bool MenuStays;
    };
    Container& root = RootContainer();
    // Counted before the taps; the last case must not add an album to it.
    const size_t albums = Resolve<LevelsCollectionData>()->Collections->Count();
    // The cases differ in how a locked entry behaves when tapped all the same. The scene cheat
    // closes the menu without an error, the mechanic and the video throw and leave it open, and
    // the album does neither but leaves a message in the log, checked after the loop.
    for (const auto& [cheat, error, menuStays] : std::initializer_list<Case>{
             {root.Create<LoadSceneCheat>(std::string("Nowhere")), "", false},
             {root.Create<CoreMechanicConfigCheat>(std::string("Nothing"), std::string("X")),
              "There is no mechanic 'Nothing'", true},
             {root.Create<PlayRewardedVideoCheat>(), "Invalid placementId QuestGold", true},
             {root.Create<AddDynamicCollectionCheat>(std::string("Nowhere")), "", true},
         }) {
        // Opened anew in each round, since a case may have closed it.
        OpenMenu();
        EXPECT_TRUE(cheat->IsLocked()) << cheat->Name();
        if (error.empty())
            EXPECT_NO_THROW(cheat->Execute()) << cheat->Name();
        else
            EXPECT_THAT([&] { cheat->Execute(); }, ThrowsMessage<std::exception>(HasSubstr(error))) << cheat->Name();
        // Closing takes time, so an immediate look could still find the menu open in the case that
        // closes it.
        RunSeconds(1);
        EXPECT_EQ(CheatWindow::IsOpen(), menuStays) << cheat->Name();
        // Run even where the tap has closed the menu already, so that the next round starts from a
        // closed one.
        CheatWindow::Close();
        RunSeconds(1);
    }
    EXPECT_EQ(Resolve<LevelsCollectionData>()->Collections->Count(), albums);
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("There is no album template 'Nowhere'")));
}

TEST_F(FeatureCheats, TheFogSwitchOutsideAnAdventureSaysSoAndChangesNothing) {
    RootContainer().Create<DisableAdventureFogRenderingCheat>()->Execute();
    // Exactly one error is expected: with no fog in the scene the cheat reports it and stops
    // there.
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find any TileFogObject Renderer"));
}

/// A hall whose lamp has a destroyed look that costs gold, a rug without one, and a yard gate still locked behind
/// the lamp whose destroyed look is not its first item.
class WorldCheats : public FeatureCheats {
protected:
    // The lamp has two destroyed looks, to show which is chosen, and the gate has an ordinary item
    // ahead of its own, to show that the choice isn't simply the first item.
    WorldCheats() {
        WriteSlots(R"({"Slots": [
            {"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old", "Items": [
                {"Id": "Lamp_Old", "IsHidden": true},
                {"Id": "Lamp_Destroyed", "Cost": {"Type": "Gold", "Amount": 100}},
                {"Id": "Lamp_Destroyed_Twice", "Cost": {"Type": "Gold", "Amount": 100}}]},
            {"Id": "Rug", "Location": "Hall", "DefaultItemId": "Rug_Red", "Items": [
                {"Id": "Rug_Red"}, {"Id": "Rug_Blue", "Cost": {"Type": "Gold", "Amount": 50}}]},
            {"Id": "Gate", "Location": "Yard", "Prerequisites": [{"SlotId": "Lamp"}], "Items": [
                {"Id": "Gate_Iron"}, {"Id": "Gate_Destroyed", "Cost": {"Type": "Gold", "Amount": 200}}]}]})");
    }
    // A test may call this again to replace the constructor's slots. The content is written before
    // the restart, and the definitions are loaded before the player's data is initialised from
    // them; references taken earlier belong to the former run, so fetch them again.
    void WriteSlots(std::string_view slots) {
        WriteContent("Defs/Locations.json", R"([{"Id": "Hall"}, {"Id": "Yard"}])");
        WriteContent("Defs/Slots.json", slots);
        Restart();
        LoadDefinitions();
        Resolve<GameData>()->Initialize();
    }
    static Ref<SlotData> Slot(const std::string& id) { return Resolve<SlotsData>()->GetSlot(id); }
};

TEST_F(WorldCheats, TheDestroyedLookOpensEverySlotAndInstallsTheFirstDestroyedItemFree) {
    const auto cheat = RootContainer().Create<SetDestroyedCheat>();
    ASSERT_FALSE(cheat->IsLocked());
    // Without this the later check for Unlocked would prove nothing about the cheat.
    ASSERT_EQ(Slot("Gate")->State(), SlotState::Locked);
    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    OpenMenu();
    cheat->Execute();

    // Three things are checked for each slot: it is open, it shows the item, and the item counts
    // as acquired, so the look isn't merely displayed.
    for (const auto& [slot, item] : {std::pair{"Lamp", "Lamp_Destroyed"}, {"Gate", "Gate_Destroyed"}}) {
        EXPECT_EQ(Slot(slot)->State(), SlotState::Unlocked) << slot;
        EXPECT_EQ(Slot(slot)->ItemId(), item) << slot;
        EXPECT_TRUE(Slot(slot)->IsAcquired(item)) << slot;
    }
    // Both lamp looks carry the word; the earlier in the list wins and the other isn't handed out
    // along with it.
    EXPECT_FALSE(Slot("Lamp")->IsAcquired("Lamp_Destroyed_Twice"));
    EXPECT_TRUE(Resolve<SlotsController>()->IsInstalled("Gate_Destroyed"));
    // The rug has no such look: it opens and keeps its item.
    EXPECT_EQ(Slot("Rug")->State(), SlotState::Unlocked);
    EXPECT_EQ(Slot("Rug")->ItemId(), "Rug_Red");
    // Paid for, the two looks would have cost 100 + 200 = 300 gold.
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold);
    EXPECT_TRUE(CheatWindow::IsOpen());
}

TEST_F(WorldCheats, WithNoDestroyedLookItShowsLockedAndATapStillOpensEverySlot) {
    // Rug and gate each wait for the slot before them, so opening all three means passing over a
    // chain of two prerequisites.
    WriteSlots(R"({"Slots": [
        {"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old", "Items": [
            {"Id": "Lamp_Old"}, {"Id": "Lamp_Brass", "Cost": {"Type": "Gold", "Amount": 100}}]},
        {"Id": "Rug", "Location": "Hall", "Prerequisites": [{"SlotId": "Lamp"}], "Items": [
            {"Id": "Rug_Red"}, {"Id": "Rug_Blue", "Cost": {"Type": "Gold", "Amount": 50}}]},
        {"Id": "Gate", "Location": "Yard", "Prerequisites": [{"SlotId": "Rug"}], "Items": [{"Id": "Gate_Iron"}]}]})");
    // Created after the slots were replaced, so that its lock answers for these and not for the
    // constructor's.
    const auto cheat = RootContainer().Create<SetDestroyedCheat>();
    EXPECT_TRUE(cheat->IsLocked());
    const int gold = Resolve<ResourcesData>()->Gold()->Amount();
    // The lock is only what the entry shows: executing goes ahead and opens the slots even so.
    cheat->Execute();
    for (const char* slot : {"Lamp", "Rug", "Gate"}) {
        EXPECT_EQ(Slot(slot)->State(), SlotState::Unlocked) << slot;
        // Nothing is acquired on the way, so the slots open without an item being given.
        EXPECT_THAT(Slot(slot)->AcquiredItems(), testing::IsEmpty()) << slot;
    }
    EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold);
}

} // namespace
} // namespace TansyBrook
