/*
 * Collects the providers' notifications when the player leaves, trims them to the allowed hours
 * and daily limit, and hands them to the push service. Each id given back is stored under its
 * record's key, and cancelling walks the registered providers' keys to find the ids again.
 * _isScheduled links the two halves: it stops a second scheduling and lets Cancel skip when there
 * is nothing to do. Providers must therefore register before either half can reach them.
 */
#include "services/notifications/notification_scheduler.h"

#include <algorithm>

#include "core/events/application_events.h"
#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "engine/host/stored_settings.h"
#include "runtime/text/format.h"
#include "services/notifications/local_push_service.h"

namespace TansyBrook {

namespace {

constexpr char IdSeparator = ',';

void Trace(std::string_view message) {
    Log::Trace("[NotificationScheduler] " + std::string(message));
}

/// Earlier than the window: its start on that day; later: its start on the next.
DateTime MoveIntoWindow(DateTime time) {
    // With the window from 11:00 to 22:00, 08:30 becomes 11:00 that day and 23:15 becomes 11:00
    // the next day; 22:00 sharp stays.
    const TimeSpan timeOfDay = time.TimeOfDay();
    if (timeOfDay < NotificationScheduler::BottomLimit)
        return time.Date() + NotificationScheduler::BottomLimit;
    if (timeOfDay > NotificationScheduler::TopLimit)
        return time.Date().AddDays(1) + NotificationScheduler::BottomLimit;
    return time;
}

} // namespace

NotificationScheduler::NotificationScheduler() {
    Trace("NotificationScheduler");
}

void NotificationScheduler::Setup() {
    // Losing focus, pausing and quitting can follow one another; _isScheduled makes the repeats do
    // nothing.
    _applicationEvents->ApplicationQuit.Subscribe(this, [this] { Schedule(); });
    _applicationEvents->ApplicationFocused.Subscribe(this, [this](bool focused) { focused ? Cancel() : Schedule(); });
    _applicationEvents->ApplicationPaused.Subscribe(this, [this](bool paused) { paused ? Schedule() : Cancel(); });
}

void NotificationScheduler::Register(Ref<INotificationProvider> provider) {
    if (std::ranges::find(_providers, provider) != _providers.end())
        return;
    Trace("Register: " + provider->ClassName());
    _providers.push_back(std::move(provider));
}

void NotificationScheduler::Schedule() {
    if (_isScheduled)
        return;
    _collected.clear();
    Trace(Format("_notificationProviders.Count: {0}", _providers.size()));
    for (const Ref<INotificationProvider>& provider : _providers)
        provider->CollectNotificationData(_collected);

    const bool isAllowed = _notificationService->IsAuthorizationGranted();
    const DateTime now = DateTimeUtility::DeviceLocalNow();
    // Judged by the time the provider asked for, before the window moves it, so a past record is
    // not revived by a move to a later hour.
    std::erase_if(_collected, [&](const NotificationData& record) {
        return (record.WaitForNotificationAllowed && !isAllowed) || record.Time < now;
    });
    // Sorted before the move, so that records from 08:00 and 09:00, which both land on 11:00, keep
    // their order. The later sort by priority is stable too and keeps it among equals.
    std::ranges::stable_sort(_collected, {}, &NotificationData::Time);
    for (NotificationData& record : _collected)
        record.Time = MoveIntoWindow(record.Time);

    // The days in the order they first come, each in the order of its priorities.
    std::vector<std::vector<const NotificationData*>> days;
    // Grouped by the moved time, so a record from 23:00 counts towards the next day. The groups
    // point into _collected, which must not change from here on.
    for (const NotificationData& record : _collected) {
        const auto day = std::ranges::find_if(
            days, [&](const auto& each) { return each.front()->Time.Date() == record.Time.Date(); });
        if (day == days.end())
            days.push_back({&record});
        else
            day->push_back(&record);
    }
    for (std::vector<const NotificationData*>& day : days) {
        std::ranges::stable_sort(day, {}, [](const NotificationData* record) { return record->Priority; });
        for (size_t index = 0; index < day.size(); ++index) {
            // The first five places of a day go out whatever their limit; from the sixth on only
            // Limitless records do.
            if (index < DayLimitPushes || day[index]->Limit == NotificationData::LimitStatus::Limitless)
                ScheduleOne(*day[index]);
        }
    }
    // Set last, so an exception on the way leaves it false; ids stored by then stay in the
    // settings for CancelLeftovers.
    _isScheduled = true;
}

void NotificationScheduler::ScheduleOne(const NotificationData& record) {
    const std::string id =
        _localPushService->ScheduleNotification(record.Title, record.Text, record.ChannelId, record.Time, record.Data);
    // A key keeps every id given under it until a cancel has reached them all, so that a record never hides another
    // of the same key, nor one that a scheduling cut short left behind.
    const std::string& key = record.NotificationIdPrefsKey;
    // After ids 7 and 8 the setting holds "7,8". The key must be one that a registered provider
    // returns, as cancelling looks under no other.
    const std::string stored = _settings->GetString(key);
    _settings->SetString(key, stored.empty() ? id : stored + IdSeparator + id);
    Trace(Format("{0} set to {1}", record.Title, record.Time.TimeOfDay().ToString()));
}

void NotificationScheduler::Cancel() {
    if (_isScheduled)
        CancelLeftovers();
}

void NotificationScheduler::CancelLeftovers() {
    for (const Ref<INotificationProvider>& provider : _providers) {
        const std::string key = provider->NotificationIdPrefsKey();
        const std::string stored = _settings->GetString(key);
        if (stored.empty())
            continue;
        for (const std::string& id : SplitIds(stored))
            _localPushService->CancelNotification(id);
        // Deleted only once each of its ids has been passed on, so an exception midway keeps the
        // list for another try.
        _settings->DeleteKey(key);
    }
    _isScheduled = false;
}

std::vector<std::string> NotificationScheduler::SplitIds(std::string_view stored) {
    std::vector<std::string> ids;
    for (size_t start = 0; start <= stored.size();) {
        // Without a further separator, end is the size and start then passes it, which ends the
        // loop. Empty pieces are skipped: "12,,15" gives "12" and "15", an empty string nothing.
        const size_t end = std::min(stored.find(IdSeparator, start), stored.size());
        if (end > start)
            ids.emplace_back(stored.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

Task<> NotificationProviderTask::RunAsync(Any, ProgressCallback) {
    _scheduler->Register(this);
    co_return;
}

DateTime NotificationProviderTask::ToDeviceTime(int utcTime) const {
    // Schedule compares record times with the device's local clock, so providers need their Unix
    // seconds converted first.
    return DateTimeUtility::ConvertToDeviceTime(DateTime::FromUnixSeconds(utcTime), _time->GetUtcTime());
}

Task<> CancelNotificationTask::RunAsync(Any, ProgressCallback) {
    // Cancel would return at once here if nothing was scheduled in this run, since _isScheduled
    // starts as false.
    _scheduler->CancelLeftovers();
    co_return;
}

} // namespace TansyBrook
