#include <gmock/gmock.h>

#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "engine/host/stored_settings.h"
#include "leagues/notifications/leagues_notifications_controller.h"
#include "services/localization/localization_service.h"
#include "services/notifications/local_push_service.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the pending notifications as the device would.
class PendingPushService final : public ILocalPushService {
public:
    std::string ScheduleNotification(std::string title, std::string text, std::string channelId, DateTime localTime,
                                     std::optional<std::string> data) override {
        const std::string id = std::to_string(++_lastId);
        Pending[id] = {title, text, channelId, localTime, data.value_or("")};
        return id;
    }
    void CancelNotification(std::string notificationId) override { Pending.erase(notificationId); }

    struct Notification {
        std::string Title;
        std::string Text;
        std::string Channel;
        DateTime Time;
        std::string Data;
    };
    // Sorted by id as text, so the order is that of scheduling only while the ids keep one digit:
    // "10" would come before "9".
    std::map<std::string, Notification> Pending;

private:
    int _lastId = 0;
};

/// A game clock a fixed distance from the device's.
class ShiftedClock final : public ITimeProvider {
public:
    int TimeShift() const override { return 0; }
    void SetTimeShift(int) override {}
    void SyncTime(int) override {}
    bool IsSynchronized() const override { return true; }
    int GetUtcTime() const override {
        // With DeviceAhead at 7200 the game's time is two hours behind the device's.
        return static_cast<int>(DateTimeUtility::DeviceUtcNow().ToUnixSeconds()) - DeviceAhead;
    }

    int DeviceAhead = 0;
};

class LeaguesNotificationsTest : public ServicesTest {
protected:
    std::vector<std::string> Data() const {
        std::vector<std::string> data;
        for (const auto& [id, notification] : Push->Pending)
            data.push_back(notification.Data);
        return data;
    }
    // Counts from the game's clock, so the season has the same hours left whatever DeviceAhead is.
    DateTime EndIn(double hours) const { return Clock->GetUtcDateTime().AddHours(hours); }

    const Ref<PendingPushService> Push = New<PendingPushService>();
    const Ref<ShiftedClock> Clock = New<ShiftedClock>();
    // Has to stay below the two members above, which its initializer uses.
    const Ref<LeaguesNotificationsController> Notifications =
        New<LeaguesNotificationsController>(Push, Resolve<ILocalizationService>(), Clock);
};

TEST_F(LeaguesNotificationsTest, TheReminderComesADayBeforeTheEndWhenThereIsADayLeft) {
    // A day before an end 30 hours away is 6 hours from now, so both are scheduled.
    Notifications->ScheduleNotifications(EndIn(30));
    EXPECT_THAT(Data(), ElementsAre("league_end", "league_final"));
    for (const auto& [id, notification] : Push->Pending)
        EXPECT_EQ(notification.Channel, "Leagues");

    // A day before this end was 4 hours ago: only the end notification remains, and the pair from
    // the first call is gone.
    Notifications->ScheduleNotifications(EndIn(20));
    EXPECT_THAT(Data(), ElementsAre("league_end"));
    EXPECT_THAT(TakeMessages(),
                testing::Contains(
                    HasSubstr("Leagues Final Notification scheduling was cancelled. Time is in past, not future.")));

    // Scheduling again leaves one of each kind.
    Notifications->ScheduleNotifications(EndIn(50));
    Notifications->ScheduleNotifications(EndIn(50));
    EXPECT_EQ(Push->Pending.size(), 2u);

    Notifications->CancelNotifications();
    EXPECT_TRUE(Push->Pending.empty());
}

TEST_F(LeaguesNotificationsTest, TheyFireAtTheServersMomentOnADeviceClockThatIsAhead) {
    Clock->DeviceAhead = 2 * 3600;
    Notifications->ScheduleNotifications(EndIn(30));
    const DateTime deviceNow = DateTimeUtility::DeviceLocalNow();
    ASSERT_EQ(Push->Pending.size(), 2u);
    // The end is 28 hours from now as the device's clock reads, so a time passed on unconverted
    // would fire two hours early. The tolerance of 0.01 hours is 36 seconds, for the time the test
    // itself takes.
    EXPECT_NEAR((Push->Pending.at("1").Time - deviceNow).TotalHours(), 30, 0.01);
    EXPECT_NEAR((Push->Pending.at("2").Time - deviceNow).TotalHours(), 6, 0.01);
    EXPECT_EQ(Notifications->EndNotificationId(), "1");
    EXPECT_EQ(Notifications->FinalNotificationId(), "2");

    // A season that is over already only cancels.
    Notifications->ScheduleNotifications(EndIn(-1));
    EXPECT_TRUE(Push->Pending.empty());
}

} // namespace
} // namespace TansyBrook
