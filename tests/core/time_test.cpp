/*
 * Checks the game's clocks: the synced time with its shift, Unix and calendar arithmetic,
 * scheduled tasks, routines and the pause on lost focus. Time moves only when a test calls
 * RunSeconds or RunFrames, so counts and sums are exact. Two kinds of time matter here: scaled
 * time, which stops at scale 0, and real time, which does not.
 */
#include "runtime/tasks/time.h"

#include "core/application_state.h"
#include "core/scene/routines.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "core/time/time_scale_pause.h"
#include "core/time/time_scheduler.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

struct CallCounter : virtual Object {
    void Count() { ++Calls; }
    Task<> CountFrames(CancellationToken stop) {
        // Counts before the first wait, so starting the routine already gives one call. The loop
        // has no exit of its own and ends through the token given to NextFrame.
        for (;; co_await NextFrame(stop))
            Count();
    }

    int Calls = 0;
};

using GameTimeTest = ServicesTest;

TEST_F(GameTimeTest, TheShiftComesBackWithTheFirstSyncAfterARestart) {
    Resolve<ITimeProvider>()->SetTimeShift(3600);
    Restart();
    // The shift is saved but stays 0 until a sync. After it the sum is 1000 + 1 second run + 3600
    // = 4601.
    EXPECT_EQ(Resolve<ITimeProvider>()->TimeShift(), 0);
    Resolve<ITimeProvider>()->SyncTime(1000);
    RunSeconds(1);
    EXPECT_EQ(Resolve<ITimeProvider>()->GetUtcTime(), 4601);

    Resolve<ITimeProvider>()->SetTimeShift(0);
    Restart();
    Resolve<ITimeProvider>()->SyncTime(1000);
    EXPECT_EQ(Resolve<ITimeProvider>()->GetUtcTime(), 1000);
}

TEST_F(GameTimeTest, UnixTimeTruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(DateTimeUtility::ToUnixTime(DateTime::UnixEpoch().AddSeconds(-0.5)), 0);
    EXPECT_EQ(DateTimeUtility::ToUnixTime(DateTime::UnixEpoch().AddSeconds(1.9)), 1);
    // A signed 32-bit count of seconds ends in January 2038, so later dates are held at the
    // maximum instead of wrapping to negative.
    EXPECT_EQ(DateTimeUtility::ToUnixTime(DateTime(2100, 1, 1)), INT32_MAX);
    EXPECT_EQ(DateTimeUtility::ToUnixTime(DateTime()), INT32_MIN);
}

TEST_F(GameTimeTest, CalendarDaysCountTheUtcDatesBetweenTwoMoments) {
    const auto at = [](int year, int month, int day, int hour) {
        return DateTimeUtility::ToUnixTime(DateTime(year, month, day, hour));
    };
    // Dates are counted, not spans of 24 hours: one hour across midnight is 1, and 12 days and 23
    // hours in the next case make 13. A reversed order gives a negative count.
    EXPECT_EQ(DateTimeUtility::CalendarDaysBetween(at(2024, 12, 31, 23), at(2025, 1, 1, 0)), 1);
    EXPECT_EQ(DateTimeUtility::CalendarDaysBetween(at(2024, 12, 20, 8), at(2025, 1, 2, 7)), 13);
    EXPECT_EQ(DateTimeUtility::CalendarDaysBetween(at(2025, 3, 1, 0), at(2025, 3, 1, 23)), 0);
    EXPECT_EQ(DateTimeUtility::CalendarDaysBetween(at(2025, 1, 2, 0), at(2024, 12, 31, 0)), -2);
}

TEST_F(GameTimeTest, ScheduledTasksCountRealTimeAndAnIdCanBeUsedAgain) {
    const auto counter = New<CallCounter>();
    const auto scheduler = New<CoroutineTimeScheduler>();
    const Callback<void()> count(counter, &CallCounter::Count);
    Time::SetScale(0);
    // Uses scaled time, so it stands still until the scale returns to 1 and makes the second call
    // at the very end.
    Wait::ForSeconds(0.5f, count);
    scheduler->AddTask("offer", 1, count);
    // A taken id is refused and the task that holds it stays, as the first RemoveTask shows.
    EXPECT_THROW(scheduler->AddTask("offer", 0, count), std::invalid_argument);
    EXPECT_TRUE(scheduler->RemoveTask("offer"));
    EXPECT_FALSE(scheduler->RemoveTask("offer"));
    // The id is already free when its callback runs, so the task can schedule itself again. A
    // delay of 0 still means a later frame: after 2 seconds the new task exists and nothing has
    // been counted.
    scheduler->AddTask("offer", 2, {counter, [&] { scheduler->AddTask("offer", 0, count); }});

    RunSeconds(2);
    EXPECT_TRUE(scheduler->HasTask("offer"));
    EXPECT_EQ(counter->Calls, 0);
    RunFrames();
    EXPECT_FALSE(scheduler->HasTask("offer"));
    EXPECT_EQ(counter->Calls, 1);

    Time::SetScale(1);
    RunSeconds(0.5);
    EXPECT_EQ(counter->Calls, 2);
}

TEST_F(GameTimeTest, ARoutineTakesItsFirstStepAtOnceAndNoneAfterStop) {
    const auto counter = New<CallCounter>();
    const CoroutineManager::Handle routine = CoroutineManager::Start({counter, &CallCounter::CountFrames});
    RunFrames(2);
    CoroutineManager::Stop(routine);
    RunFrames(2);
    EXPECT_EQ(counter->Calls, 3);
}

TEST_F(GameTimeTest, RegainingFocusEndsOnlyThePauseThatLosingItBegan) {
    Game& game = Game::Current();
    const Ref<ITimeScalePause> pause = Resolve<ITimeScalePause>();
    pause->Initialize();
    Time::SetScale(2);
    game.SetFocused(false);
    EXPECT_EQ(Time::Scale(), 2) << "The start-up is not over";

    ApplicationState::MarkInitComplete();
    // Focus was already lost during the start-up, so it has to come back before it can be lost
    // again.
    game.SetFocused(true);
    game.SetFocused(false);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(pause->IsPausedByFocus());
    pause->RequestPause(true);
    game.SetFocused(true);
    // Focus ends its own pause, but the requested one still holds the scale at 0. When that ends
    // too, the scale returns to the 2 set earlier, not to 1.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(pause->IsPausedByFocus());
    pause->RequestPause(false);
    EXPECT_EQ(Time::Scale(), 2);
}

} // namespace
} // namespace TansyBrook
