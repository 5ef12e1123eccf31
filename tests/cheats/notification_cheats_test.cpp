#include "cheats/commands/notification_cheats.h"
#include "notices/ask_notifications_window.h"
#include "services/localization/localization_service.h"
#include "services/notifications/notification_scheduler.h"
#include "standins/notifications/notification_center.h"
#include "support/services_test.h"
#include "support/windows_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

class NotificationCheats : public ServicesTest {
protected:
    // The input goes in by hand along with the localization service, which turns the optional
    // title and text keys into texts.
    static Ref<ScheduleNotificationCheat> Make(const ScheduleNotificationCheat::InputData& input) {
        return RootContainer().Create<ScheduleNotificationCheat>(input, Resolve<ILocalizationService>());
    }
};

TEST_F(NotificationCheats, ATestNotificationGoesStraightToTheDeviceWithTheDefaultTextsWithoutKeys) {
    const Ref<ScheduleNotificationCheat> cheat = Make({"Gifts", 60});
    // The delay is given in seconds and named as hours, minutes and seconds: 60 reads +0:01:00 and
    // 3600 reads +1:00:00.
    EXPECT_EQ(cheat->Name(), "Schedule notification [Gifts] (+0:01:00)");
    EXPECT_EQ(Make({"Gifts", 3600})->Name(), "Schedule notification [Gifts] (+1:00:00)");
    cheat->Execute();
    const std::vector<DeviceNotification>& tray = Resolve<NotificationCenter>()->Scheduled();
    ASSERT_EQ(tray.size(), 1u);
    EXPECT_EQ(tray[0].Channel, "Gifts");
    EXPECT_EQ(tray[0].Title, "Test notification");
    EXPECT_EQ(tray[0].Text, "This notification was created from cheats");
    // A key replaces the default text.
    EXPECT_NE(Make({"Gifts", 15, "push.freelootbox.title", "push.freelootbox.text"})->Title, "Test notification");
}

TEST_F(NotificationCheats, ScheduleAllTwiceSchedulesOnce) {
    const Ref<ScheduleCheat> cheat = RootContainer().Create<ScheduleCheat>();
    cheat->Execute();
    EXPECT_TRUE(Resolve<NotificationScheduler>()->IsScheduled());
    // The count is taken after the first run, so the test holds however many notifications the
    // scheduler plans; a second run that added to them would raise it.
    const size_t scheduled = Resolve<NotificationCenter>()->Scheduled().size();
    cheat->Execute();
    EXPECT_EQ(Resolve<NotificationCenter>()->Scheduled().size(), scheduled);
}

class NotificationCheatWindows : public WindowsTest {};

// The asking window says where it came from in a text of its own, which a missing text would fail.
TEST_F(NotificationCheatWindows, TheAskingWindowOpensWithAMessageOfTheTexts) {
    RootContainer().Create<ShowAskNotificationsWindowCheat>()->Execute();
    RunSeconds(1);
    const Ref<AskNotificationsWindow> window = Resolve<WindowManager>()->GetWindow<AskNotificationsWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Source, "cheat");
    EXPECT_EQ(Resolve<ILocalizationService>()->Localize(window->MessageLocalizationKey()),
              "This window was opened from cheats");
}

} // namespace
} // namespace TansyBrook
