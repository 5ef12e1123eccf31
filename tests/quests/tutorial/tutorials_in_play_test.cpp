#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/application.h"
#include "defs/quests/tutorial_names.h"
#include "drive/pointer.h"
#include "engine/render/camera.h"
#include "features/daily_bonus/daily_bonuses_window.h"
#include "launch/launch_screen.h"
#include "level/start/start_game_window.h"
#include "main_screen/main_screen.h"
#include "model/daily_bonus/daily_bonuses_data.h"
#include "model/quests/quests_data.h"
#include "model/quests/tutorials_data.h"
#include "model/resources/resources_data.h"
#include "notices/input_name_window.h"
#include "painting/gameplay/core_gameplay_controller.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "persistence/game_state_controller.h"
#include "quests/progress/quests_controller.h"
#include "quests/screens/quest_screens.h"
#include "quests/tutorial/tutorial_controller.h"
#include "rooms/selector/slot_selector_window.h"
#include "runtime/data/json.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TutorialsInPlayTest : public LaunchedGameTest {
protected:
    void PlayToTheCottage() {
        Launch();
        WaitForTheCottage();
    }

    /// As far as the game's start, whatever cutscene plays then.
    void Launch() {
        SceneObject::Create("Application")->AddComponent<Application>();
        RunUntil([] { return Open<AskGdprWindow>() || Open<LaunchScreen>(); });
        RunSeconds(1);
        if (Open<AskGdprWindow>())
            Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        RunUntil([] { return ApplicationState::IsInitComplete(); });
    }

    /// From the first lesson's pointed play button to its picture, open and focused on the key line.
    void OpenTheLessonsPicture() {
        RunUntil([] { return IsPointedAt("MainScreen/PlayButton"); });
        Tap<MainScreen>("PlayButton");
        RunUntil([] { return IsPointedAt("StartGameWindow/StartButton"); });
        Tap<StartGameWindow>("Start");
        RunUntil([] { return Painting()->Screen() && Painting()->PixelImageView(); });
        RunSeconds(3);
    }

    static Ref<CoreGameplayController> Painting() { return Resolve<CoreGameplayController>(); }
    static bool IsPainted(int cell) { return Painting()->PixelImageView()->GetFragment(cell)->IsPainted; }

    void TapCell(int cell) {
        const Ref<IImagePlacement> placement = Painting()->Screen()->Placement();
        const Vector2 world = placement->ConvertPixelPositionToWorld(placement->PixelIdToPixelPos(cell));
        Pointer::Tap(Vector2(placement->Camera()->WorldToScreenPoint({world, 0})));
        RunSeconds(0.3);
    }

    /// The cells that the lesson picture's own file lists.
    size_t CellsInFile() const {
        std::ifstream file(Options.DataFolder / "image_tutorial_coloring.txt");
        if (!file)
            return 0;
        return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})).At("Pixels").AsArray().size();
    }

    static constexpr std::array KeyLine{495, 527, 559, 591, 623};

    /// The first-quest lesson as it ships, after the prologue in place of the painting lessons, with their stars.
    void WriteQuestLessonOverlay() const {
        for (const char* file : {"Defs/Tutorials.json", "Defs/Resources.json"}) {
            std::ifstream in(ProjectFolder() / "tests/scenarios/overlays/onboarding_quest" / file);
            std::stringstream text;
            text << in.rdbuf();
            WriteContent(file, text.str());
        }
    }

    static int Stars() { return Resolve<ResourcesData>()->Get(ResourceType::Star)->Amount(); }

    static bool IsPointedAt(std::string_view id) {
        const Ref<IElement> element = Resolve<ElementManager>()->FindElement(id);
        const auto highlightable = element ? element.As<IHighlightable>() : nullptr;
        return highlightable && highlightable->IsHighlighted();
    }

    /// Waits until the lesson points at the element, and clicks it as the player would.
    void ClickPointedAt(std::string_view id) {
        RunUntil([&] { return IsPointedAt(id); });
        RunSeconds(0.5);
        Resolve<ElementManager>()->FindElement(id).As<IClickable>()->Click();
        RunFrames(2);
    }

    /// Taps through the mascot's first words, a tap a second, until the lesson points at the element.
    void TapUntilPointedAt(std::string_view id) {
        RunUntil([] { return Resolve<TutorialController>()->IsPlaying(); });
        RunUntil([&] {
            if (IsPointedAt(id))
                return true;
            RunSeconds(1);
            Pointer::Tap(Open<MainScreen>()->Node());
            return false;
        });
    }

    /// Leads the lesson from its first words to the first quest's stage, which it buys.
    void StartTheFirstStage() {
        TapUntilPointedAt("MainScreen/QuestsButton");
        ClickPointedAt("MainScreen/QuestsButton");
        ClickPointedAt("Dashboard/Quest/00_001_Arrival/Start");
        RunUntil([] { return Resolve<IQuestPlayer>()->IsPlaying(); });
    }

    static constexpr const char* QuestLesson = "ShortBeginning_FirstQuestTutorial";
};

// A new player's first run, with a lesson after the prologue whose template is missing: the error is logged where the
// lesson would begin, and the game goes on to the cottage with saving on and no lesson held.
TEST_F(TutorialsInPlayTest, ALessonWhoseTemplateIsMissingLeavesTheGameSaving) {
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "Broken", "Fsm": "Tutorials/Missing", "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    PlayToTheCottage();

    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Resource Tutorials/Missing not found")));
    EXPECT_FALSE(Resolve<TutorialController>()->IsPlaying());
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());
    EXPECT_TRUE(Resolve<TutorialsData>()->CompletedTutorials.empty());
    EXPECT_TRUE(Open<MainScreen>());
}

// A lesson after the prologue that ends as it begins: it is recorded once and saved, and a kill does not bring it back.
TEST_F(TutorialsInPlayTest, AFinishedLessonIsSavedAndDoesNotComeBack) {
    WriteContent("Templates/Tutorials/Test/Done.json", R"({"StateMachineAutoInjector": {},
        "StateMachine": {"States": {"Done": {"Actions": [{"$Type": "FinishTutorialAction"}]}}}})");
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "Quick", "Fsm": "Tutorials/Test/Done", "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    PlayToTheCottage();
    EXPECT_THAT(TakeMessages(), Contains("Tutorial started: Tutorials/Test/Done"));
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("Quick"));
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());

    Restart();
    PlayToTheCottage();
    EXPECT_THAT(TakeMessages(), Not(Contains(HasSubstr("Tutorial started"))));
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("Quick"));
}

// The first lesson of the game's own content plays after the prologue, with saving off, and its picture's key line
// takes taps. Stopped there, the game comes back to the lesson's start, with nothing recorded and the picture new,
// though the picture's own file had kept the tapped cells.
TEST_F(TutorialsInPlayTest, TheFirstLessonStoppedOnItsKeyLineStartsAgainOnANewPicture) {
    // The tests' content plays no lesson; this one plays the game's own.
    std::ifstream lessons(ProjectFolder() / "content/Defs/Tutorials.json");
    WriteContent("Defs/Tutorials.json", std::string(std::istreambuf_iterator<char>(lessons), {}));
    PlayToTheCottage();
    ASSERT_TRUE(Resolve<TutorialController>()->CheckTutorialPlaying(TutorialNames::SB_Coloring));
    EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());
    OpenTheLessonsPicture();
    TapCell(KeyLine[0]);
    TapCell(KeyLine[1]);
    EXPECT_TRUE(IsPainted(KeyLine[0]));
    EXPECT_TRUE(IsPainted(KeyLine[1]));
    // Past the autosave, the picture's own file holds the cells although the game's state is not saved.
    RunSeconds(6);
    EXPECT_GE(CellsInFile(), 2U);

    Restart();
    PlayToTheCottage();
    ASSERT_TRUE(Resolve<TutorialController>()->CheckTutorialPlaying(TutorialNames::SB_Coloring));
    EXPECT_TRUE(Resolve<TutorialsData>()->CompletedTutorials.empty());
    OpenTheLessonsPicture();
    for (const int cell : KeyLine)
        EXPECT_FALSE(IsPainted(cell)) << cell;
}

// While the first lesson holds the camera on its key line, the rockets' card, which opens over the middle of the
// picture, cannot be opened: with the camera held it could cover the line's last cells and leave nothing to paint.
TEST_F(TutorialsInPlayTest, TheRocketsCardStaysShutWhileTheFirstLessonHoldsTheKeyLine) {
    std::ifstream lessons(ProjectFolder() / "content/Defs/Tutorials.json");
    WriteContent("Defs/Tutorials.json", std::string(std::istreambuf_iterator<char>(lessons), {}));
    PlayToTheCottage();
    OpenTheLessonsPicture();
    const Ref<Property<bool>> cardShown = Painting()->Screen()->IsRocketsHintVisibleProperty;
    ASSERT_TRUE(Painting()->Screen()->IsRocketsHintAvailableProperty->GetValue());
    constexpr const char* Button = "Bottom/BottomTools/RocketsHint/RocketsButton";
    Tap<PixelScreen>(Button);
    EXPECT_FALSE(cardShown->GetValue()) << "while the cells are tapped";
    cardShown->SetValue(false);
    TapCell(KeyLine[0]);
    TapCell(KeyLine[1]);
    Tap<PixelScreen>(Button);
    EXPECT_FALSE(cardShown->GetValue()) << "while the line is dragged";
}

// The first-quest lesson buys the first stage with saving off, so a kill while it plays gives the star back and the
// lesson comes again; once the stage has ended with its important save, which switches saving on, a kill does not
// bring the lesson back to buy the next stage, and the star is spent once.
TEST_F(TutorialsInPlayTest, TheFirstQuestLessonStopsOnceItsStageIsSaved) {
    WriteQuestLessonOverlay();
    PlayToTheCottage();
    StartTheFirstStage();
    EXPECT_EQ(Stars(), 2);
    EXPECT_FALSE(Resolve<IGameStateController>()->IsEnabled());

    // The save server answers the prologue's saves first, or the next start would ask which game to keep.
    RunSeconds(3);
    Restart();
    PlayToTheCottage();
    EXPECT_THAT(TakeMessages(), Contains("Tutorial started: Tutorials/QuestTutorial"));
    EXPECT_EQ(Stars(), 3);
    StartTheFirstStage();

    // The stage's end, as its cutscene reaches it, and a kill after its save, once the save server has answered it (or
    // the next start would ask which game to keep).
    Resolve<QuestsController>()->FinishQuest(Resolve<QuestsData>()->FindActiveQuest("00_001_Arrival"));
    RunSeconds(3);
    Restart();
    // The stove's opening may play now; no lesson comes with it.
    Launch();
    RunSeconds(5);
    EXPECT_FALSE(Resolve<TutorialController>()->CheckTutorialPlaying(QuestLesson));
    EXPECT_THAT(TakeMessages(), Not(Contains("Tutorial started: Tutorials/QuestTutorial")));
    EXPECT_TRUE(Resolve<QuestsData>()->CompletedQuests.Contains("00_001_Arrival"));
    EXPECT_EQ(Stars(), 2);
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, Not(Contains(QuestLesson)));
}

// The daily gifts' lesson, here after the prologue: it opens the calendar on day 1 and points at the day and its
// claim. A kill in the take gives everything back and the lesson comes again; played to its end it is recorded and
// saved with the day, "Tutorials Finished" runs, and after a restart it does not come back.
TEST_F(TutorialsInPlayTest, TheDailyGiftLessonOffersTheFirstDayOnce) {
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "ShortBeginning_DailyBonusTutorial", "Fsm": "Tutorials/DailyBonusTutorial",
         "Restriction": [{"$Type": "DailyBonusesTakenRestrictionDef", "Count": 0}],
         "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    const auto gold = [] { return Resolve<ResourcesData>()->Get(ResourceType::Gold)->Amount(); };
    const auto taken = [] { return Resolve<DailyBonusesData>()->TakenRewards; };
    const auto take = [&] {
        TapUntilPointedAt("DailyBonus/Day/1");
        ClickPointedAt("DailyBonus/Day/1");
        ClickPointedAt("DailyBonus/Claim");
        RunUntil([&] { return gold() == 400 && taken() == 1; });
    };
    PlayToTheCottage();
    take();

    Restart();
    PlayToTheCottage();
    EXPECT_EQ(gold(), 300);
    EXPECT_EQ(taken(), 0);
    take();
    RunUntil([] { return !Resolve<TutorialController>()->IsPlaying(); });
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("ShortBeginning_DailyBonusTutorial"));
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("[Tutorials Finished]")));

    // The save server answers the lesson's save first, or the next start would ask which game to keep.
    RunSeconds(3);
    Restart();
    PlayToTheCottage();
    RunSeconds(3);
    EXPECT_FALSE(Resolve<TutorialController>()->IsPlaying());
    EXPECT_EQ(gold(), 400);
    EXPECT_EQ(taken(), 1);
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("ShortBeginning_DailyBonusTutorial"));
}

// Should the slot selector go without its confirm, the first-quest lesson leads back to the quests button rather than
// wait on a choice no longer there, and the stove's stage is not bought meanwhile.
TEST_F(TutorialsInPlayTest, TheFirstQuestLessonLeadsBackWhenTheSelectorGoes) {
    WriteQuestLessonOverlay();
    PlayToTheCottage();
    StartTheFirstStage();
    // Through the first stage, which asks for the cat's name, and the stove's opening, each skipped.
    RunUntil(
        [&] {
            if (const Ref<InputNameWindow> name = Open<InputNameWindow>()) {
                name->Input->SetValue("Pumpkin");
                name->OnDoneButtonClick();
            } else if (const Ref<QuestScreen> screen = Open<QuestScreen>();
                       screen && screen->CanSkipProperty->GetValue()) {
                screen->OnSkipButtonClick();
            }
            RunSeconds(0.5);
            return IsPointedAt("MainScreen/QuestsButton");
        },
        120);
    ClickPointedAt("MainScreen/QuestsButton");
    ClickPointedAt("Dashboard/Quest/00_002_Stove/Start");
    // A tap a second moves the mascot's words over the selector on to its choices.
    RunUntil([&] {
        if (IsPointedAt("SlotSelector/Confirm"))
            return true;
        RunSeconds(1);
        Pointer::Tap(Open<MainScreen>()->Node());
        return false;
    });
    const int stars = Stars();

    // Back to the stove's start while the dashboard still lists it, else to the quests button.
    Open<SlotSelectorWindow>()->Destroy();
    RunUntil(
        [] { return IsPointedAt("Dashboard/Quest/00_002_Stove/Start") || IsPointedAt("MainScreen/QuestsButton"); });
    EXPECT_EQ(Stars(), stars);
    EXPECT_FALSE(Resolve<IQuestPlayer>()->IsPlaying());
    EXPECT_TRUE(Resolve<TutorialController>()->CheckTutorialPlaying(QuestLesson));
}

// Should the calendar go before its first day is taken, the daily gifts' lesson opens it again rather than point at a
// day no longer there with everything else locked.
TEST_F(TutorialsInPlayTest, TheDailyGiftLessonOpensTheCalendarAgainWhenItGoes) {
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "ShortBeginning_DailyBonusTutorial", "Fsm": "Tutorials/DailyBonusTutorial",
         "Restriction": [{"$Type": "DailyBonusesTakenRestrictionDef", "Count": 0}],
         "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    PlayToTheCottage();
    TapUntilPointedAt("DailyBonus/Day/1");
    Open<DailyBonusesWindow>()->Destroy();
    RunUntil([] { return !Open<DailyBonusesWindow>(); });
    RunUntil([] { return IsPointedAt("DailyBonus/Day/1"); });
    ClickPointedAt("DailyBonus/Day/1");
    ClickPointedAt("DailyBonus/Claim");
    RunUntil([] { return !Resolve<TutorialController>()->IsPlaying(); });
    EXPECT_EQ(Resolve<DailyBonusesData>()->TakenRewards, 1);
    EXPECT_THAT(Resolve<TutorialsData>()->CompletedTutorials, ElementsAre("ShortBeginning_DailyBonusTutorial"));
}

} // namespace
} // namespace TansyBrook
