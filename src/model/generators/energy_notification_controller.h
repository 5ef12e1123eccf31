// The notification that the adventure's energy is full again, for the moment its generator fills it.
#pragma once

#include "services/notifications/notification_scheduler.h"

namespace TansyBrook {

class GeneratorController;
class ILocalizationService;
class ITimeProvider;
class ResourceData;
class ResourcesData;

class EnergyNotificationController final : public INotificationProvider {
public:
    /// Less time than this before the energy is full is not worth a notification.
    static constexpr int MinimalTimeBeforePush = 10;
    static constexpr char NotificationTitleKey[] = "push.energyRestored.title";
    static constexpr char NotificationTextKey[] = "push.energyRestored.text";
    static constexpr char NotificationIdKey[] = "EnergyRestored/NotificationId";

    std::string NotificationIdPrefsKey() const override { return NotificationIdKey; }
    /// Nothing while the energy is full or about to be.
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    /// Registers with the scheduler.
    void Setup() override;
    ResourceData& EnergyData() const;

    Inject<GeneratorController> _generatorController;
    Inject<ILocalizationService> _localization;
    Inject<ITimeProvider> _timeProvider;
    Inject<NotificationScheduler> _notificationScheduler;
    Inject<ResourcesData> _resources;
};

/// Binds the controller, made at once so that it registers before the scheduler's first look.
void InstallEnergyNotification(Container& container);

} // namespace TansyBrook
