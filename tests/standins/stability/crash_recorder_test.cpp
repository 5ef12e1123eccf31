#include "standins/stability/crash_recorder.h"

#include <csignal>

#include "support/game_test.h"

namespace TansyBrook {

namespace {

using namespace std::chrono_literals;
using CrashRecorderTest = GameTest;

/// Whether the condition comes true within some seconds of real time.
bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 5000 && !condition(); ++tries)
        std::this_thread::sleep_for(2ms);
    return condition();
}

TEST_F(CrashRecorderTest, ACrashLeavesAReportAndStillEndsTheProcess) {
    if (!CrashRecorder::CatchesSignals())
        GTEST_SKIP() << "The sanitizer has the signals";
    CrashRecorder recorder(Options.DataFolder);
    const auto crash = [&] {
        recorder.Start({.RethrowCrash = false});
        // Another game that comes and goes must not take the handlers with it.
        CrashRecorder(Options.DataFolder / "other").Start({});
        CrashRecorder::CrashNow();
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(128 + SIGSEGV), "");
    EXPECT_THAT(recorder.GetAllCrashes(), testing::HasSubstr("SIGSEGV"));
    recorder.ClearCrashes();
    EXPECT_EQ(recorder.GetAllCrashes(), "{}");

    EXPECT_EXIT((recorder.Start({}), std::abort()), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(recorder.GetAllCrashes(), testing::HasSubstr("SIGABRT"));
}

TEST_F(CrashRecorderTest, AHangIsOnRecordOnlyWhileItLasts) {
    CrashRecorder recorder(Options.DataFolder);
    recorder.Start({.RethrowANR = false, .HangTime = 50ms});
    EXPECT_TRUE(Eventually([&] { return !ListReports(recorder.HangsFolder()).empty(); }));
    EXPECT_TRUE(Eventually([&] {
        recorder.Beat();
        return ListReports(recorder.HangsFolder()).empty();
    }));
}

TEST_F(CrashRecorderTest, SilenceWhileRestingIsNoHangButABeatEndsTheRest) {
    CrashRecorder recorder(Options.DataFolder);
    recorder.Start({.RethrowANR = false, .HangTime = 50ms});
    recorder.Rest();
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(ListReports(recorder.HangsFolder()).empty());

    // A frame that starts and never ends.
    recorder.Beat();
    EXPECT_TRUE(Eventually([&] { return !ListReports(recorder.HangsFolder()).empty(); }));
    // It ends, and the driver is slow to ask for the next.
    recorder.Rest();
    EXPECT_TRUE(Eventually([&] { return ListReports(recorder.HangsFolder()).empty(); }));
}

} // namespace

} // namespace TansyBrook
