#include <array>
#include <fstream>
#include <iterator>

#include "app/application.h"
#include "defs/quests/tutorial_names.h"
#include "engine/render/camera.h"
#include "launch/launch_screen.h"
#include "level/start/start_game_window.h"
#include "main_screen/main_screen.h"
#include "model/quests/tutorials_data.h"
#include "painting/gameplay/core_gameplay_controller.h"
#include "painting/screen/pixel_screen.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "persistence/game_state_controller.h"
#include "quests/tutorial/tutorial_controller.h"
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
        SceneObject::Create("Application")->AddComponent<Application>();
        RunUntil([] { return Open<AskGdprWindow>() || Open<LaunchScreen>(); });
        RunSeconds(1);
        if (Open<AskGdprWindow>())
            Tap<AskGdprWindow>("Accept");
        Tap<LaunchScreen>("Start");
        WaitForTheCottage();
    }

    /// From the first lesson's pointed play button to its picture, open and focused on the key line.
    void OpenTheLessonsPicture() {
        RunUntil([] { return IsHighlighted("MainScreen/PlayButton"); });
        Tap<MainScreen>("PlayButton");
        RunUntil([] { return IsHighlighted("StartGameWindow/StartButton"); });
        Tap<StartGameWindow>("Start");
        RunUntil([] { return Painting()->Screen() && Painting()->PixelImageView(); });
        RunSeconds(3);
    }

    static bool IsHighlighted(std::string_view id) {
        const Ref<IElement> element = Resolve<ElementManager>()->FindElement(id);
        return element && element.As<IHighlightable>()->IsHighlighted();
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

} // namespace
} // namespace TansyBrook
