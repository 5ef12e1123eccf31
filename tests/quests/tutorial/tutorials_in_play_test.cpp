#include "app/application.h"
#include "launch/launch_screen.h"
#include "main_screen/main_screen.h"
#include "model/quests/tutorials_data.h"
#include "persistence/game_state_controller.h"
#include "quests/tutorial/tutorial_controller.h"
#include "settings/consent_windows.h"
#include "support/launched_game_test.h"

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

} // namespace
} // namespace TansyBrook
