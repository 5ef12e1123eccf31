/*
 * Runs the tutorial's set-up actions from small JSON graphs against a real picture and the main
 * screen, and checks what they leave in the picture's progress, the lobby, the palette, the
 * resources and the boosters. A test first paints or sets amounts, then plays a graph, and then
 * reads the game's data and the machine's state. Reaching Done means the action finished; staying
 * in an earlier state means it still waits or has failed.
 */
#include <fmt/format.h>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/collections/levels_collection_set_data.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "engine/graphs/state_machine.h"
#include "launch/loading_screen.h"
#include "level/lobby_controller.h"
#include "level/start/start_game_window.h"
#include "level/story_game_mode.h"
#include "main_screen/main_screen.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "model/variables/variables_controller.h"
#include "painting/screen/color_palette.h"
#include "painting/screen/pixel_screen.h"
#include "painting/view/pixel_image_controller.h"
#include "support/painting_test.h"
#include "support/playing_tutorial.h"
#include "ui/hud/hud.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A lesson's set-up over a real picture, with the main screen beneath.
class TutorialSetUpTest : public PaintingTest {
protected:
    TutorialSetUpTest() { ShowMainScreen(); }

    void ShowMainScreen() {
        Resolve<WindowManager>()->AddResolver(Resolve<MainScreenElementVisibilityResolver>());
        HUD::Initialize();
        Await(Resolve<IWindowsService>()->GetScreen<MainScreen>()->SetActiveAsync(true));
    }
    void RestartAfterKill() {
        _fsm = nullptr;
        Restart();
        ShowMainScreen();
    }

    /// Runs a graph of the states given as JSON, and lets its first states settle.
    Ref<StateMachine> Play(std::string_view states, std::string_view variables = "{}") {
        // The states text is the inside of the States object, without outer braces, while
        // variables brings its own. Playing another graph replaces the held reference but does not
        // destroy the machine before it.
        _fsm =
            Instantiate(fmt::format(R"({{"StateMachine": {{"Variables": {}, "States": {{{}}}}}}})", variables, states))
                ->GetComponent<StateMachine>();
        RunFrames(2);
        return _fsm;
    }
    /// One state with one action.
    Ref<StateMachine> Run(std::string_view action) {
        return Play(
            fmt::format(R"("Only": {{"Actions": [{}], "Transitions": {{"FINISHED": "Done"}}}}, "Done": {{}})", action));
    }

    template <class T>
    static Ref<T> Opened() {
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    static Ref<LevelData> Picture(const std::string& id) { return Resolve<LevelsData>()->GetLevel(id); }
    static bool IsCollected(const Ref<LevelData>& level) {
        return Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Contains(level);
    }
    static int PaintedCells() { return View()->NumPaintedFragments(); }
    static void PaintHalf() {
        // Null entries go before the halving, so that half of the real cells are painted: 32 of
        // the 64 in a plain picture of size 8.
        PixelList cells = View()->Pixels();
        std::erase(cells, nullptr);
        cells.resize(cells.size() / 2);
        View()->Paint(cells, true, {PaintContext::SourceType::Test});
    }
    void UntilPainting() {
        // An open screen is not enough, as the loading screen may still cover it; both must be
        // settled before a test reads the view.
        RunUntil(
            [] { return Opened<PixelScreen>() && Resolve<LoadingScreen>()->State() == LoadingScreenState::Hidden; });
        RunSeconds(1);
    }

    Ref<StateMachine> _fsm;
};

TEST_F(TutorialSetUpTest, ALessonsPictureStartsAfreshAfterAKillThoughItsFileWasWrittenInTheLesson) {
    AddPlainPicture("lesson", 8);
    Open("lesson");
    PaintHalf();
    Close();
    // Saving was off: the game's state knows nothing of the painting, but the picture's own file has it.
    RestartAfterKill();
    AddPlainPicture("lesson", 8);
    Picture("lesson")->RestoreFromDisk();
    // Without progress on disk, the checks for a fresh picture below would pass while proving
    // nothing.
    ASSERT_GT(Picture("lesson")->Progress, 0);

    // The unknown id comes first, so its failure must not keep lesson from being added; the miss
    // ends up in a message and the state still finishes.
    const auto fsm = Run(R"({"$Type": "AddLevelsToDefaultCollectionAction", "LevelIds": ["gone", "lesson"]})");
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
    const Ref<LevelData> lesson = Picture("lesson");
    EXPECT_EQ(lesson->ProgressState, ProgressStateType::New);
    EXPECT_EQ(lesson->Progress, 0);
    EXPECT_TRUE(IsCollected(lesson));
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("[gone]")));

    Open("lesson");
    EXPECT_EQ(PaintedCells(), 0);
}

TEST_F(TutorialSetUpTest, ResettingAPictureThatIsNotThereIsAnErrorThatHoldsTheLesson) {
    AddPlainPicture("lesson", 8);
    Open("lesson");
    PaintHalf();
    Close();
    // The known picture finishes its state and so leads to the unknown one, whose error sends no
    // FINISHED. Ending in Unknown therefore proves both halves.
    const auto fsm = Play(R"(
        "Known": {"Actions": [{"$Type": "ResetPaintingProgress", "LevelId": "lesson"}], "Transitions": {"FINISHED": "Unknown"}},
        "Unknown": {"Actions": [{"$Type": "ResetPaintingProgress", "LevelId": "gone"}], "Transitions": {"FINISHED": "Done"}},
        "Done": {})");
    RunFrames(3);
    EXPECT_EQ(Picture("lesson")->Progress, 0);
    // The file has to go along with the number, or a later restore from disk would bring the old
    // painting back.
    EXPECT_FALSE(std::filesystem::exists(Picture("lesson")->ProgressFilePath()));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("There is no picture [gone] to reset")));
    EXPECT_EQ(fsm->ActiveStateName(), "Unknown");
}

TEST_F(TutorialSetUpTest, TheNextPressOfPlayOpensTheLessonsPictureAndTheOneAfterDoesNot) {
    const Ref<PlayingTutorial> tutorial = PlayingTutorial::Install();
    AddPlainPicture("lesson", 8);
    Run(R"({"$Type": "SetNextLevelAction", "LevelId": "lesson"})");
    EXPECT_TRUE(IsCollected(Picture("lesson")));

    const auto press = [this] {
        Opened<MainScreen>()->OnPlayButtonClick();
        RunSeconds(1);
        return Opened<StartGameWindow>();
    };
    const Ref<StartGameWindow> window = press();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Name, Resolve<StoryGameModeFactory>()->Create(Picture("lesson"))->GetName());
    // The start window offers its own lesson before it opens.
    EXPECT_THAT(tutorial->Asked, ElementsAre(TutorialPlacement::CoreStartWindow));
    window->OnCloseButtonClick();
    // The press helper returns any open start window, so the old one must be gone first or the
    // next check would find it.
    RunUntil([] { return !Opened<StartGameWindow>(); });

    EXPECT_FALSE(press());
}

TEST_F(TutorialSetUpTest, TheLessonStartsItsPictureFreshAndThenTheLastPlayedOneOnceItHasLoaded) {
    AddPlainPicture("lesson", 8);
    Open("lesson");
    PaintHalf();
    Close();
    Run(R"({"$Type": "PlayNextLevelAction", "LevelId": "lesson"})");
    UntilPainting();
    EXPECT_EQ(Gameplay()->Coloring(), Picture("lesson"));
    EXPECT_EQ(PaintedCells(), 0);
    // The game is ended and unloaded first, so that StartGameAction below begins with no active
    // game and has to rely on the last played picture.
    Resolve<LobbyController>()->EndGame(false, false);
    Resolve<LobbyController>()->UnloadGame();
    RunUntil([] { return !Gameplay()->IsActive(); });
    EXPECT_EQ(Resolve<LobbyData>()->LastPlayedLevel(), Picture("lesson"));

    const auto fsm = Run(R"({"$Type": "StartGameAction"})");
    // Two frames in, the picture is still loading, so the action must not have finished yet.
    EXPECT_EQ(fsm->ActiveStateName(), "Only");
    UntilPainting();
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
    EXPECT_EQ(Gameplay()->Coloring(), Picture("lesson"));

    Run(R"({"$Type": "ResetLastPlayedLevelAction"})");
    EXPECT_FALSE(Resolve<LobbyData>()->LastPlayedLevel());
}

TEST_F(TutorialSetUpTest, ThePaintingActionsSteerTheOpenPictureAndTheModesComeBackWhenTheStateIsLeft) {
    // Of the 8 * 8 = 64 cells three get colour 2, which leaves 61 for colour 1. The palette shows
    // these full amounts again once the half painting is cleared.
    AddPlainPicture("lesson", 8, {{5, 7}, {6, 7}, {7, 7}});
    Open("lesson");
    PaintHalf();
    const auto fsm = Play(R"(
        "Lesson": {"Actions": [{"$Type": "ClearPaintingDuringGameAction"}, {"$Type": "SelectColorInCore", "ColorIdx": 2},
                               {"$Type": "SetAvailablePaintRegimesAction", "PaintMode": "Click"}],
                   "Transitions": {"Next": "Free"}},
        "Free": {})");
    const Ref<ColorPalette> palette = Gameplay()->Screen()->Palette();
    EXPECT_EQ(PaintedCells(), 0);
    EXPECT_EQ(palette->GetItem(1)->Amount(), 61);
    EXPECT_EQ(palette->GetItem(2)->Amount(), 3);
    EXPECT_EQ(palette->SelectedItem()->Id(), 2);
    EXPECT_EQ(Gameplay()->PixelImageController()->AvailablePaintModes(), PaintMode::Click);
    EXPECT_EQ(fsm->ActiveStateName(), "Lesson");

    // The modes are set to None from outside the graph, so the All read after Next has to come
    // from leaving the state.
    Gameplay()->PixelImageController()->SetAvailablePaintModes(PaintMode::None);
    fsm->SendEvent("Next");
    RunFrames();
    EXPECT_EQ(Gameplay()->PixelImageController()->AvailablePaintModes(), PaintMode::All);
}

TEST_F(TutorialSetUpTest, ResourceActionsKeepToTheCapacityAndNeverDoMoreThanAsked) {
    struct Case {
        // The text that follows the $Type key in the graph: the quoted type name and then the
        // action's own fields.
        std::string Action;
        int Before;
        int After;
        /// The signed changes announced.
        std::vector<int> Changes;
    };
    // With a capacity of 100, charging 30 at 90 adds and announces 10, and at 100 announces
    // nothing. Ensuring 50 tops 20 up by 30 and leaves 70 alone. A forced set differs: it
    // announces even a change of 0, and 150 stops at 100. SpendAll overrides Amount, so all 70 go.
    const Case cases[] = {
        {R"("ChargeResourceAction", "Amount": 30)", 90, 100, {10}},
        {R"("ChargeResourceAction", "Amount": 30)", 100, 100, {}},
        {R"("EnsureResourceAction", "RequiredAmount": 50, "Context": "lesson")", 20, 50, {30}},
        {R"("EnsureResourceAction", "RequiredAmount": 50, "Context": "lesson")", 70, 70, {}},
        {R"("ForceSetResourceAction", "Amount": 40, "Context": "lesson")", 70, 40, {-30}},
        {R"("ForceSetResourceAction", "Amount": 70, "Context": "lesson")", 70, 70, {0}},
        {R"("ForceSetResourceAction", "Amount": 150, "Context": "lesson")", 70, 100, {30}},
        {R"("SpendResourceAction", "Amount": 10, "Context": "lesson")", 70, 60, {-10}},
        {R"("SpendResourceAction", "SpendAll": true, "Amount": 10, "Context": "lesson")", 70, 0, {-70}},
    };
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    gold->SetCapacity(100);
    std::vector<int> changes;
    std::vector<AdditionalOperationInfo> infos;
    ResourceData::OnResourceChangedEvent().Subscribe(gold, [&](std::string, int change, AdditionalOperationInfo info) {
        changes.push_back(change);
        infos.push_back(std::move(info));
    });
    for (const Case& expected : cases) {
        gold->SetAmount(expected.Before);
        // Setting the starting amount may itself announce a change, so the list is emptied after
        // it and before the action.
        changes.clear();
        Run(fmt::format(R"({{"$Type": {}, "ResourceType": "Gold", "Reason": "Tutorial"}})", expected.Action));
        EXPECT_EQ(gold->Amount(), expected.After) << expected.Action << " from " << expected.Before;
        EXPECT_EQ(changes, expected.Changes) << expected.Action << " from " << expected.Before;
    }
    // The infos are not emptied between cases, so the last entry belongs to the final spend.
    EXPECT_EQ(infos.back().Reason, "Tutorial");
    EXPECT_EQ(infos.back().Context, "lesson");

    // Spending is all or nothing: asking for 10 out of 5 takes none, and the error keeps the
    // machine in Only.
    gold->SetAmount(5);
    const auto fsm = Run(R"({"$Type": "SpendResourceAction", "ResourceType": "Gold", "Amount": 10})");
    EXPECT_EQ(gold->Amount(), 5);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Not enough amount")));
    EXPECT_EQ(fsm->ActiveStateName(), "Only");
}

TEST_F(TutorialSetUpTest, BoostersAndVariablesAreSetFromTheGraph) {
    const Ref<BoosterData> brush = Resolve<BoostersData>()->GetBooster(BoosterType::Brush);
    brush->SetAmount(1);
    // Value is read from the machine's variable Seen and written to the game's own variables,
    // which the check reads through VariablesController. The booster goes from 1 to 1 + 2 = 3.
    Play(R"("Only": {"Actions": [{"$Type": "ChargeBoosterAction", "BoosterType": "Brush", "Amount": 2},
                                 {"$Type": "SetVariableAction", "VariableId": "lesson_seen", "Value": {"Variable": "Seen"}}]})",
         R"({"Seen": "yes"})");
    EXPECT_EQ(brush->Amount(), 3);
    EXPECT_EQ(Resolve<VariablesController>()->GetVariable("lesson_seen"), "yes");
}

} // namespace
} // namespace TansyBrook
