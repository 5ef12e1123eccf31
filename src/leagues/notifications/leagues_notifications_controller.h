#pragma once

#include <optional>
#include <string>

#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class ILocalPushService;
class ILocalizationService;
class ITimeProvider;

/// Keeps the two league notifications in step with the season: one at its end, a reminder a day before. Their ids
/// are stored, so that a later run can still cancel them.
class LeaguesNotificationsController final : public virtual Object {
public:
    static constexpr char EndNotificationIdKey[] = "leagues.notifications.end";
    static constexpr char FinalNotificationIdKey[] = "leagues.notifications.final";

    LeaguesNotificationsController(Ref<ILocalPushService> notifications, Ref<ILocalizationService> localization,
                                   Ref<ITimeProvider> timeProvider);

    /// The season's end in server time; both are scheduled anew.
    void ScheduleNotifications(DateTime leaguesEndTimeUtc);
    /// The local time is not used: each works out the device's time itself.
    void ScheduleEndNotification(DateTime leaguesEndTimeUtc, DateTime localTime);
    void ScheduleFinalNotification(DateTime leaguesEndTimeUtc, DateTime localTime);
    void CancelNotifications();

    std::optional<std::string> EndNotificationId() const;
    void SetEndNotificationId(std::optional<std::string> id);
    std::optional<std::string> FinalNotificationId() const;
    void SetFinalNotificationId(std::optional<std::string> id);

    const TimeSpan FinalTimeOffset;

private:
    void Schedule(const char* key, DateTime deviceTime, const std::string& name, const std::string& data);
    /// None deletes the key.
    void Store(const char* key, std::optional<std::string> id);

    Ref<ILocalPushService> _notifications;
    Ref<ILocalizationService> _localization;
    Ref<ITimeProvider> _timeProvider;
    Inject<StoredSettings> _settings;
};

} // namespace TansyBrook
