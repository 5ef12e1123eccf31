/*
 * Plays driver scripts against the real game inside a test. Both forms of PlayScript end in Play,
 * which adds the overlay without lessons, rewrites the screenshot lines and fails the test with
 * the driver's last answer. The form with a callback also makes a temporary data folder and starts
 * a coroutine beside the game at each launch. That coroutine waits for the main screen while the
 * script goes on.
 */
#include "support/scripted_play.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "app/launch.h"
#include "core/application_state.h"
#include "drive/driver.h"
#include "quests/scenarios/quest_player.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace TansyBrook {

namespace {

// The action is taken by value because the coroutine is still waiting after the launch function
// that started it has returned.
Task<> CallOnMainScreen(std::function<void()> action) {
    co_await WaitUntil(ApplicationState::IsInitComplete);
    // A fresh game opens with the prologue's first cutscene, which has the main screen to itself.
    co_await WaitWhile([] {
        // Looked up anew at each check; while no player is bound, none counts as playing.
        const Ref<IQuestPlayer> player = RootContainer().TryResolve<IQuestPlayer>();
        return player && player->IsPlaying();
    });
    action();
}

std::stringstream WithShotsPlaced(const std::string& script) {
    const char* folder = std::getenv("TANSYBROOK_SHOTS");
    std::stringstream lines(script);
    std::stringstream placed;
    // Skipping whitespace drops indentation and blank lines. With the folder /tmp/s, `shot home`
    // becomes `shot /tmp/s/home.png`; with no folder the line is left out.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (!line.starts_with("shot "))
            placed << line << '\n';
        else if (folder)
            placed << "shot " << folder << '/' << line.substr(5) << ".png\n";
    }
    return placed;
}

void Play(const std::string& script, GameOptions options, std::function<void()> launch) {
    LeaveOutLessons(options);
    options.WindowSize = CommandLine().Options.WindowSize;
    options.PrintConsole = std::getenv("TANSYBROOK_TEST_CONSOLE") != nullptr;
    std::string lastAnswer;
    std::stringstream lines = WithShotsPlaced(script);
    Driver driver(options, std::move(launch), [&](const Json& answer) { lastAnswer = answer.Dump(); });
    EXPECT_TRUE(driver.Play(lines, ProjectFolder() / "tests/scenarios/script")) << lastAnswer;
}

} // namespace

void LeaveOutLessons(GameOptions& options) {
    options.ContentOverlays.push_back(ProjectFolder() / "tests/scenarios/overlays/no_lessons");
}

void PlayScript(const std::string& script, std::function<void()> onMainScreen, Json config) {
    // Declared first, so the folder outlasts the whole script with its restarts, and is removed
    // afterwards.
    const TempFolder data;
    GameOptions options = CommandLine().Options;
    options.DataFolder = data.Path();
    options.ContentOverlays = {ProjectFolder() / "tests/content"};
    options.Config = std::move(config);
    Play(script, options, [&] {
        LaunchGame();
        CallOnMainScreen(onMainScreen);
    });
}

void PlayScript(const std::string& script, GameOptions options) {
    Play(script, std::move(options), LaunchGame);
}

void LookOnSecondStart(std::function<void()> look, double waitSeconds) {
    const std::string script = fmt::format(R"drive(
        include boot.drive
        restart
        until LaunchScreen/Start
        tap LaunchScreen/Start
        until MainScreen/PlayButton
        until not FadeLoadingScreen
        wait {}
    )drive",
                                           waitSeconds);
    // The count is shared because std::function copies its callable: every copy must see the same
    // number. The first start makes it 1, the second 2, which calls `look`.
    PlayScript(script, [look = std::move(look), starts = std::make_shared<int>(0)] {
        if (++*starts == 2)
            look();
    });
}

} // namespace TansyBrook
