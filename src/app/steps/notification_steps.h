// The notifications that the game leaves in the tray while the player is away, each provider a start-up step.
#pragma once

#include <string>

#include "services/notifications/notification_scheduler.h"

namespace TansyBrook {

class IEventsController;
class ILocalizationService;
class LootBoxesData;
class PlayerData;
class SubscriptionData;

/// Calls the player back at a fixed time after the first launch, whatever the day's limit.
class RetentionNotificationsTask final : public NotificationProviderTask {
public:
    RetentionNotificationsTask(TimeSpan dateOffset, std::string localizationKeyTitle, std::string localizationKeyText);

    std::string NotificationIdPrefsKey() const override;
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<PlayerData> _player;
    Inject<ILocalizationService> _localization;
    TimeSpan _dateOffset;
    std::string _titleKey;
    std::string _textKey;
};

/// Tells, `offerLeftTimeSpan` before each running offer ends, that it is about to.
class CalendarEventsNotificationControllerTask final : public NotificationProviderTask {
public:
    CalendarEventsNotificationControllerTask(TimeSpan offerLeftTimeSpan, std::string titleKey, std::string textKey);

    std::string NotificationIdPrefsKey() const override { return "Notification/CalendarEvents"; }
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<IEventsController> _events;
    Inject<ILocalizationService> _localization;
    TimeSpan _offerLeftTimeSpan;
    std::string _titleKey;
    std::string _textKey;
};

/// Tells, halfway through each running offer's date window, that half of it is gone.
class CalendarEventsHalfDateNotificationControllerTask final : public NotificationProviderTask {
public:
    std::string NotificationIdPrefsKey() const override { return "Notification/CalendarEventsHalf"; }
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<IEventsController> _events;
    Inject<ILocalizationService> _localization;
};

/// Tells a subscriber when the next periodic gift is ready.
class SubscriptionPictureNotificationTask final : public NotificationProviderTask {
public:
    std::string NotificationIdPrefsKey() const override { return "Notification/Suscription"; }
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<SubscriptionData> _subscription;
    Inject<ILocalizationService> _localization;
};

/// Tells when each loot box opens for free again.
class LootBoxNotificationTask final : public NotificationProviderTask {
public:
    std::string NotificationIdPrefsKey() const override { return "Notification/Lootbox"; }
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<LootBoxesData> _lootBoxes;
    Inject<ILocalizationService> _localization;
};

} // namespace TansyBrook
