/*
 * Checks how the scheduler collects records from its providers, moves and limits them by day,
 * hands them to the push service and later cancels them by stored id. A recording push service
 * replaces the device one and gives out the ids 1, 2, 3 and so on, which makes the stored and
 * cancelled ids predictable. Providers are registered under a settings key, and the ids of their
 * scheduled records are kept under that key until a cancel. The fixture moves the clock to six in
 * the morning, so that times later the same day still lie ahead.
 */
#include "core/events/application_events.h"
#include "core/time/date_time_utility.h"
#include "engine/host/stored_settings.h"
#include "runtime/types/container.h"
#include "services/notifications/local_push_service.h"
#include "services/notifications/notification_scheduler.h"
#include "support/services_test.h"

namespace TansyBrook {

namespace {

using enum NotificationData::LimitStatus;

/// Keeps what it is given instead of handing it to the device.
class RecordingPushService final : public ILocalPushService, public INotificationService {
public:
    // Holds just the title and the final local time, the two values that the tests compare.
    struct Scheduled {
        std::string Title;
        DateTime Time;
    };

    std::string ScheduleNotification(std::string title, std::string, std::string channelId, DateTime localTime,
                                     std::optional<std::string>) override {
        // Throws before anything is recorded or numbered, so a failed call uses up no id. The
        // failure test relies on this when it expects 1, 2 and 3 without a gap.
        if (channelId == "Nowhere")
            throw std::out_of_range("No notification channel has the id Nowhere");
        Notifications.push_back({std::move(title), localTime});
        // The counter runs on for the life of the object; clearing Notifications does not set it
        // back.
        return std::to_string(++_lastId);
    }
    void CancelNotification(std::string notificationId) override { Cancelled.push_back(std::move(notificationId)); }
    // The callback is dropped without being called.
    void Initialize(Callback<void()>) override {}
    std::optional<std::string> GetRespondedNotificationData() override { return std::nullopt; }
    bool IsAuthorizationRequestRequired() const override { return false; }
    Task<bool> RequestAuthorizationAsync() override { co_return true; }
    bool IsAuthorizationGranted() const override { return Granted; }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        titles.reserve(Notifications.size());
        for (const Scheduled& each : Notifications)
            titles.push_back(each.Title);
        return titles;
    }

    std::vector<Scheduled> Notifications;
    std::vector<std::string> Cancelled;
    // Tests set this to false to act as a device whose user has not allowed notifications.
    bool Granted = true;

private:
    int _lastId = 0;
};

class ListProvider final : public INotificationProvider {
public:
    explicit ListProvider(std::string key) : Key(std::move(key)) {}
    std::string NotificationIdPrefsKey() const override { return Key; }
    void CollectNotificationData(std::vector<NotificationData>& list) override {
        // Each record is copied, so Records stays intact and the same provider can be collected
        // from again at the next Schedule().
        for (NotificationData record : Records) {
            // Stamps the provider's key on the copy, which ties the record to the setting where
            // its id will be stored. Tests therefore need not fill in the key themselves.
            record.NotificationIdPrefsKey = Key;
            list.push_back(std::move(record));
        }
    }

    std::string Key;
    std::vector<NotificationData> Records;
};

class NotificationSchedulerTest : public ServicesTest {
protected:
    NotificationSchedulerTest() {
        // Bound before a test first resolves the scheduler, so that the scheduler is given this
        // recorder. The field already exists here, because members are built before the
        // constructor's body runs.
        RootContainer().BindInstance(_push).As<ILocalPushService, INotificationService>();
        // Six in the morning, local time.
        const DateTime now = DateTimeUtility::DeviceLocalNow();
        // Goes to six o'clock of the following day, so the step is positive at whatever hour the
        // test starts. From 15:00 it is 9 hours to midnight plus 6, that is 54000 seconds.
        DeviceClock().Advance((now.Date().AddDays(1).AddHours(6) - now).TotalSeconds());
        // Read after the clock has moved, so it names the new day and not the one the test started
        // on.
        Today = DateTimeUtility::DeviceLocalNow().Date();
    }

    // The provider is returned so that a test can change its Records after registration, and the
    // scheduler sees the change at the next Schedule().
    Ref<ListProvider> Provider(std::string key, std::vector<NotificationData> records) {
        const auto provider = New<ListProvider>(std::move(key));
        provider->Records = std::move(records);
        Scheduler()->Register(provider);
        return provider;
    }

    // The default comes from the enumerator Limit, brought in by the using declaration above;
    // inside the braces .Limit is the field of the same name.
    static NotificationData At(DateTime time, std::string title, int priority = 0,
                               NotificationData::LimitStatus limit = Limit) {
        return {.Limit = limit,
                .Priority = priority,
                .Time = time,
                .Title = std::move(title),
                .Text = "Text",
                .ChannelId = "Events"};
    }

    static Ref<NotificationScheduler> Scheduler() { return Resolve<NotificationScheduler>(); }
    static StoredSettings& Settings() { return *Resolve<StoredSettings>(); }

    const Ref<RecordingPushService> _push = New<RecordingPushService>();
    DateTime Today;
};

TEST_F(NotificationSchedulerTest, MovesEachTimeIntoTheDaysWindowAndDropsThePast) {
    const DateTime now = DateTimeUtility::DeviceLocalNow();
    // The window runs from 11:00 to 22:00 with both ends included. 07:30 moves forward to 11:00
    // the same day, 22:30 and 23:59 move to 11:00 the next day, and a time one second ago is
    // dropped. That leaves three records today and two tomorrow, so the limit of five a day does
    // not interfere.
    Provider("Key", {At(Today.AddHours(7.5), "07:30"), At(Today.AddHours(22.5), "22:30"),
                     At(Today.AddHours(11), "11:00"), At(Today.AddHours(22), "22:00"), At(now.AddSeconds(-1), "past"),
                     At(Today.AddHours(23).AddMinutes(59), "23:59")});
    Scheduler()->Schedule();

    // Keyed by title, so the comparison does not depend on the order in which the records were
    // scheduled.
    std::map<std::string, DateTime> times;
    for (const auto& each : _push->Notifications)
        times[each.Title] = each.Time;
    EXPECT_EQ(times, (std::map<std::string, DateTime>{{"07:30", Today.AddHours(11)},
                                                      {"22:30", Today.AddDays(1).AddHours(11)},
                                                      {"11:00", Today.AddHours(11)},
                                                      {"22:00", Today.AddHours(22)},
                                                      {"23:59", Today.AddDays(1).AddHours(11)}}));
}

TEST_F(NotificationSchedulerTest, ADayHoldsFiveButThoseBeyondTheLimit) {
    struct Case {
        const char* Name;
        std::vector<NotificationData> Records;
        std::vector<std::string> Expected;
    };
    const DateTime noon = Today.AddHours(12);
    const auto sevenByPriority = [&](NotificationData::LimitStatus lastTwo) {
        std::vector<NotificationData> records;
        // Records are built from 70 down to 10, the reverse of the expected order, so the result
        // shows that a lower priority number goes first. The two with an index above 5, titled 60
        // and 70, take the status passed in.
        for (int index = 7; index >= 1; --index)
            records.push_back(At(noon, std::to_string(index * 10), index * 10, index > 5 ? lastTwo : Limit));
        return records;
    };
    // In the third case five free records at priority 0 fill the day, so limitless ones count
    // towards the five and both limited ones are left out. In the last case "late" at 23:00 moves
    // to the next day and competes there with priority 40: 10, 20, 30, 40 and 50 fit, and "e" with
    // 60 does not.
    const std::vector<Case> cases = {
        {"seven limited", sevenByPriority(Limit), {"10", "20", "30", "40", "50"}},
        {"two beyond the limit", sevenByPriority(Limitless), {"10", "20", "30", "40", "50", "60", "70"}},
        {"five limitless first",
         {At(noon, "limited", 50), At(noon, "free"), At(noon, "free"), At(noon, "free"), At(noon, "limited", 50),
          At(noon, "free"), At(noon, "free")},
         {"free", "free", "free", "free", "free"}},
        {"the night before counts for the next day",
         {At(Today.AddHours(23), "late", 40), At(noon.AddDays(1), "a", 10), At(noon.AddDays(1), "b", 20),
          At(noon.AddDays(1), "c", 30), At(noon.AddDays(1), "d", 50), At(noon.AddDays(1), "e", 60)},
         {"a", "b", "c", "late", "d"}},
    };
    for (const Case& each : cases) {
        std::vector<NotificationData> records = each.Records;
        // The title "free" marks the records that are to be limitless, which keeps the table above
        // short.
        for (NotificationData& record : records) {
            if (record.Title == "free")
                record.Limit = Limitless;
        }
        _push->Notifications.clear();
        const auto provider = Provider("Key", records);
        Scheduler()->Schedule();
        EXPECT_EQ(_push->Titles(), each.Expected) << each.Name;
        // Ends the scheduled state, without which the next case's Schedule() would do nothing.
        Scheduler()->Cancel();
        // The provider stays registered for the rest of the test, so its records are removed to
        // keep them out of the next case.
        provider->Records.clear();
    }
}

TEST_F(NotificationSchedulerTest, AKeySharedBySeveralRecordsKeepsEveryIdForCancel) {
    const DateTime noon = Today.AddHours(12);
    // Each record falls on a day of its own, so the daily limit plays no part in this test.
    Provider("Shared", {At(noon, "a"), At(noon.AddDays(1), "b")});
    Provider("Shared", {At(noon.AddDays(2), "c")});
    Provider("Alone", {At(noon.AddDays(3), "d")});
    Provider("Empty", {});
    Scheduler()->Schedule();
    // Ids from two providers with the same key are joined by commas, and the second provider's id
    // does not overwrite those of the first.
    EXPECT_EQ(Settings().GetString("Shared"), "1,2,3");
    EXPECT_EQ(Settings().GetString("Alone"), "4");

    // A second trigger while scheduled does nothing.
    Scheduler()->Schedule();
    EXPECT_EQ(_push->Notifications.size(), 4);

    Scheduler()->Cancel();
    EXPECT_EQ(_push->Cancelled, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_FALSE(Settings().HasKey("Shared"));
    EXPECT_FALSE(Settings().HasKey("Alone"));
    // The keys were removed by the first cancel, so the second finds nothing and the count stays
    // at four.
    Scheduler()->Cancel();
    EXPECT_EQ(_push->Cancelled.size(), 4);
}

TEST_F(NotificationSchedulerTest, FocusAndPauseScheduleOnceAndCancelOnce) {
    Provider("Key", {At(Today.AddHours(12), "a")});
    const auto application = Resolve<IApplicationEventProvider>();
    // Losing focus already schedules, so the pause that follows must not add a second copy. On the
    // way back the end of the pause cancels, and regaining focus finds nothing left.
    application->ApplicationFocused.Raise(false);
    application->ApplicationPaused.Raise(true);
    EXPECT_EQ(_push->Notifications.size(), 1);
    application->ApplicationPaused.Raise(false);
    application->ApplicationFocused.Raise(true);
    EXPECT_EQ(_push->Cancelled, std::vector<std::string>{"1"});
}

TEST_F(NotificationSchedulerTest, TheFirstCancelOfARunReachesWhatTheLastRunStored) {
    // These ids stand for notifications left by an earlier run. Nothing is scheduled in this run,
    // so Cancel has to take them from the settings.
    Settings().SetString("Key", "41,42");
    Settings().SetString("Old", "17");
    // The providers have no records; registering them is what makes their keys known to the
    // scheduler.
    Provider("Key", {});
    Provider("Old", {});
    RootContainer().Create<CancelNotificationTask>()->Run();
    EXPECT_EQ(_push->Cancelled, (std::vector<std::string>{"41", "42", "17"}));
}

// A schedule and a cancel before the start-up step, for the providers registered so far, do not keep the step from what
// the last run left under the later ones.
TEST_F(NotificationSchedulerTest, AnEarlierCancelLeavesTheLastRunsIdsToTheStartUpStep) {
    Settings().SetString("Early", "41");
    Settings().SetString("Late", "17");
    Provider("Early", {At(Today.AddHours(12), "early")});
    const auto application = Resolve<IApplicationEventProvider>();
    application->ApplicationFocused.Raise(false);
    application->ApplicationFocused.Raise(true);
    // The stored 41 survived the scheduling of id 1 under the same key, so both are cancelled. The
    // 17 is not, since no provider has yet registered "Late".
    EXPECT_EQ(_push->Cancelled, (std::vector<std::string>{"41", "1"}));

    Provider("Late", {});
    RootContainer().Create<CancelNotificationTask>()->Run();
    // The start-up step adds 17 and does not repeat 41 or 1, which the earlier cancel has already
    // dealt with.
    EXPECT_EQ(_push->Cancelled, (std::vector<std::string>{"41", "1", "17"}));
    EXPECT_FALSE(Settings().HasKey("Late"));
}

TEST_F(NotificationSchedulerTest, WithoutPermissionOnlyThoseThatDoNotWaitForItAreScheduled) {
    _push->Granted = false;
    NotificationData reminder = At(Today.AddHours(12), "reminder");
    // This record opts out of waiting for permission, while "offer" keeps the default and is held
    // back.
    reminder.WaitForNotificationAllowed = false;
    Provider("Key", {At(Today.AddHours(12), "offer"), reminder});
    Scheduler()->Schedule();
    EXPECT_EQ(_push->Titles(), std::vector<std::string>{"reminder"});
}

TEST_F(NotificationSchedulerTest, AFailureKeepsWhatWasScheduledAndTriesAgainNextTime) {
    NotificationData broken = At(Today.AddHours(13), "broken");
    broken.ChannelId = "Nowhere";
    const auto provider = Provider("Key", {At(Today.AddHours(12), "a"), broken});
    // "a" gets id 1 before "broken" throws. The id must be stored in spite of the exception, or
    // nothing could cancel that notification later.
    EXPECT_THROW(Scheduler()->Schedule(), std::out_of_range);
    EXPECT_EQ(Settings().GetString("Key"), "1");
    EXPECT_FALSE(Scheduler()->IsScheduled());

    provider->Records[1].ChannelId = "Events";
    // The scheduler does not count as scheduled after the failure, so this call does its work: "a"
    // is scheduled again as 2 and the repaired record as 3. The key then has to hold 1 as well.
    Scheduler()->Schedule();
    Scheduler()->Cancel();
    EXPECT_EQ(_push->Cancelled, (std::vector<std::string>{"1", "2", "3"})) << "the one left behind is reached too";
}

} // namespace

} // namespace TansyBrook
