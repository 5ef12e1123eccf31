/*
 * Schedules the two season notifications and remembers their ids in the stored settings. Both
 * public schedule methods work out a device time and hand it to one shared routine, which replaces
 * whatever was scheduled under the same key. Because the ids live in the settings and not in the
 * object, a new instance can replace or cancel what an earlier one scheduled.
 */
#include "leagues/notifications/leagues_notifications_controller.h"

#include "core/logging/log.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "engine/host/stored_settings.h"
#include "services/localization/localization_service.h"
#include "services/notifications/local_push_service.h"
#include "services/notifications/notification_channels.h"

namespace TansyBrook {

LeaguesNotificationsController::LeaguesNotificationsController(Ref<ILocalPushService> notifications,
                                                               Ref<ILocalizationService> localization,
                                                               Ref<ITimeProvider> timeProvider)
    : FinalTimeOffset(TimeSpan::FromDays(1)),
      _notifications(std::move(notifications)),
      _localization(std::move(localization)),
      _timeProvider(std::move(timeProvider)) {}

// Either notification may be skipped without the other. With 20 hours left in the season the
// reminder's time was 4 hours ago, so only the one at the end is scheduled.
void LeaguesNotificationsController::ScheduleNotifications(DateTime leaguesEndTimeUtc) {
    const DateTime localTime = DateTimeUtility::DeviceLocalNow();
    ScheduleEndNotification(leaguesEndTimeUtc, localTime);
    ScheduleFinalNotification(leaguesEndTimeUtc, localTime);
}

void LeaguesNotificationsController::ScheduleEndNotification(DateTime leaguesEndTimeUtc, DateTime) {
    Schedule(EndNotificationIdKey, DateTimeUtility::ConvertToDeviceTime(leaguesEndTimeUtc, _timeProvider->GetUtcTime()),
             "end", "league_end");
}

// The offset is taken off after the conversion, so the reminder comes exactly one day before the
// device time of the end notification.
void LeaguesNotificationsController::ScheduleFinalNotification(DateTime leaguesEndTimeUtc, DateTime) {
    Schedule(FinalNotificationIdKey,
             DateTimeUtility::ConvertToDeviceTime(leaguesEndTimeUtc, _timeProvider->GetUtcTime()) - FinalTimeOffset,
             "final", "league_final");
}

// The key decides which stored id is replaced, the name picks the texts and the data goes along
// with the notification.
void LeaguesNotificationsController::Schedule(const char* key, DateTime deviceTime, const std::string& name,
                                              const std::string& data) {
    // The old id has to be read and cancelled before its key is deleted, as it is the only handle
    // on that notification. Both happen before the time check, so a season that is already over
    // leaves neither an old notification nor an old id behind.
    _notifications->CancelNotification(_settings->GetString(key));
    Store(key, std::nullopt);
    // Both sides are device time; comparing with the server's clock would be off by the time zone.
    // A time equal to now counts as past.
    if (deviceTime <= DateTimeUtility::DeviceLocalNow()) {
        Log::Trace(name == "end" ? "Leagues End Notification scheduling was cancelled. Time is in past, not future."
                                 : "Leagues Final Notification scheduling was cancelled. Time is in past, not future.");
        return;
    }
    const std::string title = _localization->LocalizeRandomVariant("push.leagues." + name + ".title");
    const std::string text = _localization->LocalizeRandomVariant("push.leagues." + name + ".text");
    const std::string id =
        _notifications->ScheduleNotification(title, text, NotificationChannelIds::Leagues, deviceTime, data);
    Store(key, id);
}

void LeaguesNotificationsController::CancelNotifications() {
    _notifications->CancelNotification(_settings->GetString(EndNotificationIdKey));
    _notifications->CancelNotification(_settings->GetString(FinalNotificationIdKey));
}

std::optional<std::string> LeaguesNotificationsController::EndNotificationId() const {
    return _settings->TryGetString(EndNotificationIdKey);
}

// Changes the stored id only: nothing is scheduled or cancelled.
void LeaguesNotificationsController::SetEndNotificationId(std::optional<std::string> id) {
    Store(EndNotificationIdKey, std::move(id));
}

std::optional<std::string> LeaguesNotificationsController::FinalNotificationId() const {
    return _settings->TryGetString(FinalNotificationIdKey);
}

void LeaguesNotificationsController::SetFinalNotificationId(std::optional<std::string> id) {
    Store(FinalNotificationIdKey, std::move(id));
}

void LeaguesNotificationsController::Store(const char* key, std::optional<std::string> id) {
    if (id)
        _settings->SetString(key, *id);
    else
        _settings->DeleteKey(key);
}

} // namespace TansyBrook
