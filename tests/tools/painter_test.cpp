/*
 * Drives the real game by a script from its start through a painted picture and back to the main
 * screen. The launch task and the script run side by side and meet at one point: the script's
 * `focus off` lets the task go on and start the picture.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "app/launch.h"
#include "catalogue/pictures/levels_data.h"
#include "core/commands/command_executor.h"
#include "drive/driver.h"
#include "level/level_commands.h"
#include "level/story_game_mode.h"
#include "support/game_test.h"
#include "support/scripted_play.h"
#include "support/temp_folder.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;

/// The real game, which opens a picture when the script first takes the focus away.
Task<> LaunchAndOpenPicture() {
    LaunchGame();
    // Until the script takes the focus away the task is held here, so the script must finish
    // booting first; the services resolved below are then in place.
    co_await WaitWhile([] { return Game::Current().IsFocused(); });
    Container& root = RootContainer();
    root.Resolve<CommandExecutor>()->Execute<StartLevelCommand>(
        root.Resolve<StoryGameModeFactory>()->Create(root.Resolve<LevelsData>()->GetLevel("ladybird")));
}

TEST(Driver, PaintsAndLeavesAPictureOfTheRealGame) {
    const TempFolder data;
    GameOptions options;
    options.DataFolder = data.Path();
    options.PrintConsole = false;
    LeaveOutLessons(options);
    std::istringstream script(R"(
        include boot.drive
        focus off
        focus on
        mispaint 2
        paint 20
        tap DrawingScreen/Pause
        until PauseMenu/Leave
        wait 0.5
        tap PauseMenu/Leave
        until MainScreen/PlayButton
        expect not DrawingScreen)");
    std::string answers;
    Driver driver(options, LaunchAndOpenPicture, [&](const Json& answer) { answers += answer.Dump() + "\n"; });
    EXPECT_TRUE(driver.Play(script, ProjectFolder() / "tests/scenarios/test")) << answers;
    // The count of cells in the answer shows that all twenty were painted, with the two wrong
    // strokes before them left out.
    EXPECT_THAT(answers, HasSubstr(R"("command":"paint 20","cells":20})"));
}

} // namespace
} // namespace TansyBrook
