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
using testing::HasSubstr;

class TutorialsInPlayTest : public LaunchedGameTest {};

// A new player's first run, with a lesson after the prologue whose template is missing: the error is logged where the
// lesson would begin, and the game goes on to the cottage with saving on and no lesson held.
TEST_F(TutorialsInPlayTest, ALessonWhoseTemplateIsMissingLeavesTheGameSaving) {
    WriteContent("Defs/Tutorials.json", R"({"Tutorials": [
        {"Id": "Broken", "Fsm": "Tutorials/Missing", "AllowedPlacements": ["QuestQuit", "PrepareQueue"]}]})");
    SceneObject::Create("Application")->AddComponent<Application>();
    RunUntil([] { return static_cast<bool>(Open<AskGdprWindow>()); });
    Tap<AskGdprWindow>("Accept");
    Tap<LaunchScreen>("Start");
    WaitForTheCottage();

    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Resource Tutorials/Missing not found")));
    EXPECT_FALSE(Resolve<TutorialController>()->IsPlaying());
    EXPECT_TRUE(Resolve<IGameStateController>()->IsEnabled());
    EXPECT_TRUE(Resolve<TutorialsData>()->CompletedTutorials.empty());
    EXPECT_TRUE(Open<MainScreen>());
}

} // namespace
} // namespace TansyBrook
