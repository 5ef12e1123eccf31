/*
 * Follows one watcher through two trips to the background by moving the device clock by hand, then
 * compares all the events sent up to quitting.
 */
#include "launch/session_watcher.h"
#include "support/model_test.h"
#include "support/sent_events.h"

namespace TansyBrook {

namespace {

using SessionWatcherTest = ModelTest;

TEST_F(SessionWatcherTest, CountsForegroundTimeAndUsesATriggerOnce) {
    const Ref<ISessionWatcher> watcher = Resolve<ISessionWatcher>();
    const auto goAway = [this] {
        Game::Current().SetPaused(true);
        DeviceClock().Advance(100);
        Game::Current().SetPaused(false);
    };
    TakeSentEvents();
    // Before activation neither the pause nor its 100 seconds count.
    goAway();
    EXPECT_EQ(watcher->SessionTime(), 0);

    watcher->Activate();
    DeviceClock().Advance(30);
    watcher->UseTriggerOnce("ad");
    goAway();
    DeviceClock().Advance(10);
    goAway();
    // 30 + 10 = 40: the 100 seconds of each pause are left out.
    EXPECT_EQ(watcher->SessionTime(), 40);
    EXPECT_EQ(watcher->SessionIndex(), 1);

    Game::Current().Quit();
    // "ad" ends one session and starts the next, and is then spent, so the second pause falls back
    // to "hide".
    EXPECT_EQ(TakeSentEvents(), (std::vector<std::string>{"SessionStart trigger=launch", "SessionEnd trigger=ad",
                                                          "SessionStart trigger=ad", "SessionEnd trigger=hide",
                                                          "SessionStart trigger=hide", "SessionEnd trigger=quit"}));
}

} // namespace

} // namespace TansyBrook
