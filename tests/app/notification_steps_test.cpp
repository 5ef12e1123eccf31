/*
 * Checks that retention notifications are timed from the player's first launch, not from the
 * moment they are collected. The test backdates the launch in the shared PlayerData, creates the
 * tasks through the root container, and lets two of them append to one list of records.
 */
#include "app/steps/notification_steps.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "model/player/player_data.h"
#include "runtime/types/container.h"
#include "support/windows_test.h"

namespace TansyBrook {

namespace {

using NotificationStepsTest = WindowsTest;

TEST_F(NotificationStepsTest, RetentionCountsFromTheFirstLaunch) {
    const int now = Resolve<ITimeProvider>()->GetUtcTime();
    // In seconds: the launch was nine hours ago.
    Resolve<PlayerData>()->FirstLaunchUtcTime = now - 9 * 3600;
    const auto eight = RootContainer().Create<RetentionNotificationsTask>(
        TimeSpan::FromHours(8), "push.retention0.title", "push.retention0.description");
    const auto day = RootContainer().Create<RetentionNotificationsTask>(
        TimeSpan::FromHours(24), "push.retention1.title", "push.retention1.description");
    const auto fortnight = RootContainer().Create<RetentionNotificationsTask>(
        TimeSpan::FromDays(14), "push.retention14.title", "push.retention14.description");
    EXPECT_EQ(eight->NotificationIdPrefsKey(), "Notification/Retention_8");
    // The key counts in hours whatever unit the span was made with: 14 days * 24 = 336.
    EXPECT_EQ(fortnight->NotificationIdPrefsKey(), "Notification/Retention_336");

    std::vector<NotificationData> records;
    const DateTime localNow = DateTimeUtility::DeviceLocalNow();
    eight->CollectNotificationData(records);
    day->CollectNotificationData(records);
    ASSERT_EQ(records.size(), 2);
    // 8 - 9 = -1: a time already past is still collected. The next is 24 - 9 = 15 hours ahead.
    EXPECT_EQ(records[0].Time, localNow.AddHours(-1));
    EXPECT_EQ(records[1].Time, localNow.AddHours(15));
    // The record carries the displayed text, not the key the task was given.
    EXPECT_EQ(records[1].Title, "A new day by the brook");
    EXPECT_EQ(records[1].ChannelId, "Retention");
    EXPECT_EQ(records[1].Data, "retention");
    EXPECT_EQ(records[1].Limit, NotificationData::LimitStatus::Limitless);
    EXPECT_FALSE(records[1].WaitForNotificationAllowed);
}

} // namespace

} // namespace TansyBrook
