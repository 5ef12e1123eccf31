/*
 * Offers the scheduler a notification for the moment the energy becomes full. Setup registers the
 * controller, and the scheduler then collects from it; each collection works from the current
 * amount and the generator's timing, so nothing is stored between calls.
 */
#include "model/generators/energy_notification_controller.h"

#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "model/generators/generator_controller.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "runtime/types/container.h"
#include "services/localization/localization_service.h"
#include "services/notifications/notification_channels.h"

namespace TansyBrook {

void EnergyNotificationController::Setup() {
    _notificationScheduler->Register(this);
}

ResourceData& EnergyNotificationController::EnergyData() const {
    return *_resources->Energy();
}

void EnergyNotificationController::CollectNotificationData(std::vector<NotificationData>& list) {
    const int amount = EnergyData().Amount();
    const int capacity = EnergyData().Capacity();
    const int seconds = _generatorController->CalculateTimeTo(capacity);
    // The amount is tested as well as the time, since a full resource needs no notice. With the
    // minimum of 10, a wait of 9 seconds adds nothing and a wait of 10 adds an entry.
    if (amount >= capacity || seconds < MinimalTimeBeforePush)
        return;
    // The game's clock, never the device's, converted to the device's local time.
    const int now = _timeProvider->GetUtcTime();
    // The title and the text are drawn separately from their variants, so the wording can differ
    // between collections.
    list.push_back({
        .NotificationIdPrefsKey = NotificationIdKey,
        .Limit = NotificationData::LimitStatus::Limit,
        .Priority = 50,
        .Time = DateTimeUtility::ConvertToDeviceTime(DateTime::FromUnixSeconds(now + seconds), now),
        .Title = _localization->LocalizeRandomVariant(NotificationTitleKey),
        .Text = _localization->LocalizeRandomVariant(NotificationTextKey),
        .ChannelId = NotificationChannelIds::Events,
        .WaitForNotificationAllowed = true,
    });
}

void InstallEnergyNotification(Container& container) {
    container.Bind<EnergyNotificationController>().Eager();
}

} // namespace TansyBrook
