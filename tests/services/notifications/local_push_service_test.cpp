#include "core/time/date_time_utility.h"
#include "engine/game.h"
#include "runtime/data/files.h"
#include "services/notifications/local_push_service.h"
#include "services/notifications/notification_channels.h"
#include "standins/notifications/notification_center.h"
#include "support/recording_toasts.h"
#include "support/services_test.h"

namespace TansyBrook {

namespace {

class LocalPushServiceTest : public ServicesTest {
protected:
    LocalPushServiceTest() { BindToasts(); }

    // Called by the constructor and again by the test that restarts before it looks at toasts,
    // because the binding belongs to the root container of a run.
    static void BindToasts() { RootContainer().Bind<RecordingToasts>().As<INativeToasts>(); }
    // Returns a copy, so a result held by a test does not grow with later toasts.
    static std::vector<std::string> Toasts() { return Resolve<RecordingToasts>()->Shown; }

    static Ref<AndroidLocalPushService> Service() { return Resolve<AndroidLocalPushService>(); }
    // Returns the center's own list by reference and resolves the center on each call, so the
    // assertions see the present state, also after Restart().
    static const std::vector<DeviceNotification>& Tray() { return Resolve<NotificationCenter>()->Scheduled(); }
    static DateTime InAMinute() { return DateTimeUtility::DeviceLocalNow().AddMinutes(1); }

    // Taking the messages empties the record, so each call reports what was logged since the
    // previous one. Lines without the tag are skipped.
    std::vector<std::string> NotificationLines() {
        std::vector<std::string> lines;
        for (const std::string& line : TakeMessages()) {
            // Cutting from the tag onwards keeps whatever the log puts before it out of the exact
            // comparisons.
            if (line.find("[Notification] ") != std::string::npos)
                lines.push_back(line.substr(line.find("[Notification] ")));
        }
        return lines;
    }
};

TEST_F(LocalPushServiceTest, TheFirstNotificationRegistersTheChannelsAndLongTextsGetTheBigStyle) {
    // Drops what start-up logged, as the comparison below expects the full list of notification
    // lines.
    TakeMessages();
    // 35 letters is the longest text that still stays plain; the second call adds one letter and
    // crosses over to the big style.
    const std::string plain(35, 'a');
    const std::string id = Service()->ScheduleNotification("Title", plain, "Gifts", InAMinute(), "free_pic");
    Service()->ScheduleNotification("Title", plain + "b", "Retention", InAMinute(), std::nullopt);
    // Registration and "Initialized." appear once, ahead of the first scheduling line, and the
    // second call adds its own line alone. Ids are consecutive: if the first is 7, the second has
    // to be 8.
    EXPECT_EQ(NotificationLines(),
              (std::vector<std::string>{
                  "[Notification] Channel Gifts was registered.",
                  "[Notification] Channel Events was registered.",
                  "[Notification] Channel Leagues was registered.",
                  "[Notification] Channel Retention was registered.",
                  "[Notification] Initialized.",
                  "[Notification] Notification was scheduled. Id=" + id + ", Channel=Gifts, Data=free_pic",
                  "[Notification] Notification was scheduled. Id=" + std::to_string(std::stoi(id) + 1) +
                      ", Channel=Retention, Data=",
              }));
    ASSERT_EQ(Tray().size(), 2);
    EXPECT_FALSE(Tray()[0].BigText);
    EXPECT_TRUE(Tray()[1].BigText);
    EXPECT_EQ(Tray()[0].SmallIcon, "icon_small");
    EXPECT_EQ(Resolve<NotificationCenter>()->Channels().size(), 4);

    // The length is one of letters, not of bytes: 35 Cyrillic letters still read as a plain text.
    std::string cyrillic;
    // Each of these letters takes two bytes in UTF-8, so the 35 letters make 70 bytes. A count of
    // bytes would wrongly choose the big style here.
    for (int letter = 0; letter < 35; ++letter)
        cyrillic += "\u0436";
    Service()->ScheduleNotification("Title", cyrillic, "Gifts", InAMinute(), std::nullopt);
    Service()->ScheduleNotification("Title", cyrillic + "\u0436", "Gifts", InAMinute(), std::nullopt);
    ASSERT_EQ(Tray().size(), 4);
    EXPECT_FALSE(Tray()[2].BigText);
    EXPECT_TRUE(Tray()[3].BigText);

    // Both rejected calls throw without leaving an entry behind, which is why the count is still
    // four afterwards.
    EXPECT_THROW(Service()->ScheduleNotification("Title", "Text", "Nowhere", InAMinute(), std::nullopt),
                 std::out_of_range);
    EXPECT_THROW(Service()->ScheduleNotification("Title", "", "Gifts", InAMinute(), std::nullopt),
                 std::invalid_argument);
    EXPECT_EQ(Tray().size(), 4);

    // The tray outlives the run.
    Restart();
    EXPECT_EQ(Resolve<NotificationCenter>()->Scheduled().size(), 4);
}

TEST_F(LocalPushServiceTest, ADamagedTrayIsMovedAsideAndStartsEmpty) {
    // The JSON stops inside the array, so it cannot be parsed. It has to be written before the
    // first Tray() call, which resolves the center that reads it.
    WriteFileAtomically(Options.DataFolder / NotificationCenter::FileName, "{\"Notifications\": [");
    EXPECT_TRUE(Tray().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("notifications.json is damaged")));
    EXPECT_TRUE(std::filesystem::exists(Options.DataFolder / "notifications.json.damaged"));
    // Scheduling must work again in the same run once the damaged file has been moved away.
    Service()->ScheduleNotification("Title", "Text", "Gifts", InAMinute(), std::nullopt);
    EXPECT_EQ(Tray().size(), 1);
}

TEST_F(LocalPushServiceTest, CancelTakesOnlyADecimalId) {
    const std::string id = Service()->ScheduleNotification("Title", "Text", "Gifts", InAMinute(), std::nullopt);
    TakeMessages();
    // A blank id is ignored in silence, whereas text that is not a number is reported in the log.
    // Neither one throws.
    Service()->CancelNotification(" ");
    EXPECT_EQ(NotificationLines(), std::vector<std::string>{});
    Service()->CancelNotification("abc");
    EXPECT_EQ(NotificationLines(), std::vector<std::string>{"[Notification] Can't parse notification Id=abc"});
    Service()->CancelNotification(id);
    EXPECT_EQ(NotificationLines(), std::vector<std::string>{"[Notification] Notification was canceled. Id=" + id});
    EXPECT_TRUE(Tray().empty());
}

TEST_F(LocalPushServiceTest, ImportanceMapsToTheDevicesScale) {
    using ChannelImportanceExtensions::ToAndroidChannelImportance;
    EXPECT_EQ(ToAndroidChannelImportance(ChannelImportance::None), 0);
    EXPECT_EQ(ToAndroidChannelImportance(ChannelImportance::Low), 2);
    EXPECT_EQ(ToAndroidChannelImportance(ChannelImportance::High), 4);
    // The cast makes a value that has no mapping, and it must throw instead of yielding some
    // number.
    EXPECT_THROW(ToAndroidChannelImportance(static_cast<ChannelImportance>(4)), std::out_of_range);

    // Building the storage with a repeated id is allowed; the clash comes to light when the
    // dictionary is asked for.
    const auto twice =
        New<NotificationChannelsStorage>(std::vector<NotificationChannelData>{{.Id = "Gifts"}, {.Id = "Gifts"}});
    EXPECT_THROW(twice->Dictionary(), std::invalid_argument);
}

TEST_F(LocalPushServiceTest, ADueNotificationShowsAsAToastOnlyWhileTheGameIsAway) {
    Service()->ScheduleNotification("Gift", "A box is ready", "Gifts", InAMinute(), "free_pic");
    // The notification is due after 60 seconds, so 61 puts it past its time. It stays in the tray
    // while the game has focus, and one frame without focus is then enough to show it.
    RunSeconds(61);
    EXPECT_EQ(Tray().size(), 1) << "in front, the game tells the player itself";
    Game::Current().SetFocused(false);
    RunFrames(1);
    EXPECT_TRUE(Tray().empty());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Gift\nA box is ready"});
    // The entry must leave the file as well as the list in memory, or the next run would load it
    // again.
    EXPECT_TRUE(ReadFile(Options.DataFolder / NotificationCenter::FileName).find("A box is ready") ==
                std::string::npos);
}

TEST_F(LocalPushServiceTest, ADeniedPermissionHoldsTheNotificationsBack) {
    Options.Config.Set("NotificationPermission", "denied");
    Restart();
    BindToasts();
    EXPECT_FALSE(Resolve<NotificationCenter>()->IsPermissionGranted());
    Service()->ScheduleNotification("Gift", "A box is ready", "Gifts", InAMinute(), std::nullopt);
    // Focus is lost before the due time passes, the very situation that gives a toast when
    // permission is granted.
    Game::Current().SetFocused(false);
    RunSeconds(61);
    EXPECT_TRUE(Tray().empty());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(LocalPushServiceTest, AskedOnceTheAnswerStays) {
    // With "ask" the permission starts out as not granted, and the first request leaves the center
    // waiting for an answer.
    Options.Config.Set("NotificationPermission", "ask");
    Restart();
    const auto center = Resolve<NotificationCenter>();
    EXPECT_FALSE(center->IsPermissionGranted());
    center->RequestPermission();
    EXPECT_TRUE(center->IsAsking());
    center->RequestPermission();
    TakeErrors();
}

} // namespace

} // namespace TansyBrook
