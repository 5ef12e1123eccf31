/*
 * Plays an update of the game from its first start to the paid gift, then checks on their own the
 * start-up step that pays for new versions and the formatter of the changelog text. The scripted
 * tests share one helper and differ in what happens at the wrapped gift. The fixture test supplies
 * its own version list, runs the step by hand and closes the step's windows in the order they
 * open.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/service_locator.h"
#include "features/changelog/changelog_task.h"
#include "features/changelog/changelog_windows.h"
#include "launch/launch_screen.h"
#include "model/player/player_data.h"
#include "rewards/reward_window.h"
#include "support/main_screen_test.h"
#include "support/scripted_play.h"

namespace TansyBrook {

namespace {

using ChangelogTest = MainScreenTest;

/// Plays a game that was last played in an older version, up to its wrapped gift.
void PlayFromTheGift(const std::string& script, const std::string& locale) {
    // Lets the callback write 0.9 at its first call only; writing it again after a restart would
    // make that start look like another update.
    bool isOldVersion = true;
    PlayScript(
        R"(
        include boot.drive
        wait 1
        restart
        until Envelope
        wait 0.5
        shot letter_)" +
            locale + R"(
        expect not LaunchScreen/Start
        key Escape
        until Window/Gift
        wait 0.5
        shot changelog_)" +
            locale + R"(
        tap Window/Continue
        until RewardWindow/UnpackButton
    )" + script +
            R"(
        until LaunchScreen/Start
        tap LaunchScreen/Start
        until ResourceBar/Gold = 400 within 5
    )",
        [&] {
            if (std::exchange(isOldVersion, false))
                ServiceLocatorHack::Resolve<PlayerData>()->LastLaunchVersion = Version("0.9");
        },
        Json::Parse(R"({"Locale": ")" + locale + R"("})"));
}

TEST(ChangelogPlay, TheFirstStartAfterAnUpdateShowsItAndPays) {
    PlayFromTheGift(R"(
        tap RewardWindow/UnpackButton
        until BasicRewardScreen/Claim
        wait 1
        tap BasicRewardScreen/Claim
    )",
                    "en");
}

// A crash takes the place of the tap on the gift, and the gold must still end at 400: neither lost
// nor paid twice.
TEST(ChangelogPlay, LeavingWithTheGiftWrappedPaysOnce) {
    PlayFromTheGift("restart crash", "ru");
}

TEST_F(ChangelogTest, PaysWhatIsDueOfTheVersionsSinceTheLastLaunchUpToThisOne) {
    const auto entry = [](std::string version, int gold, std::string more = {}) {
        return fmt::format(R"({{"Version": "{}", "Info": "ui.changelog.gift", "Rewards": [
            {{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": {}}}{}]}})",
                           version, gold, more);
    };
    const std::string notDue = R"(, {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 5000,
                                     "Restrictions": [{"$Type": "IsInGameRestrictionDef"}]})";
    // Each version pays its own power of ten, so the sum tells which ones counted. From 0.4, that
    // version itself is excluded and 99.0 lies ahead of the game, which leaves 10 + 100 = 110. It
    // also needs 0.10 to rank above 0.5.
    WriteContent("Defs/VersionInfoCollection.json",
                 fmt::format(R"({{"Versions": [{}, {}, {}, {}]}})", entry("0.4", 1), entry("0.5", 10, notDue),
                             entry("0.10", 100), entry("99.0", 1000)));
    Restart();
    const int gold = Gold()->Amount();
    Resolve<IWindowsService>()->GetScreen<LaunchScreen>()->Activate();
    const auto close = [this]<class T>(std::type_identity<T>) {
        RunUntil([] { return Resolve<WindowManager>()->IsWindowExists<T>(); });
        Resolve<WindowManager>()->GetWindow<T>()->Destroy();
    };
    const auto step = RootContainer().Create<UpdateStatePlayedVersionAndTryDisplayVersionInfo>();
    Version& last = Resolve<PlayerData>()->LastLaunchVersion;

    last = Version("100.0");
    EXPECT_TRUE(step->RunAsync({}, {}).IsCompleted());
    EXPECT_EQ(last.ToString(), "100.0");

    last = Version("0.4");
    // Not awaited yet, because the task ends only once its three windows have been closed.
    const Task<> run = step->RunAsync({}, {});
    close(std::type_identity<NewVersionLetterWindow>());
    close(std::type_identity<VersionChangelogWindow>());
    close(std::type_identity<RewardWindow>());
    Await(run);
    EXPECT_EQ(Gold()->Amount() - gold, 110);
}

// The carriage return goes, a blank line becomes a spacer and trailing blank lines vanish. "2."
// has a number but no text, so it is dashed like plain text.
TEST(ChangelogText, DashesWhatIsNotNumbered) {
    EXPECT_EQ(VersionChangelogWindow::FormatInfoLines("P\r\n1. N\n\n2.\n\n"),
              "— <indent=80px>P</indent><line-height=34px><br></line-height>\n1. N\n"
              "<line-height=34px><br></line-height>\n— <indent=80px>2.</indent>");
}

} // namespace

} // namespace TansyBrook
