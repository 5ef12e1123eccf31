#pragma once

#include <optional>
#include <string>

#include "runtime/tasks/task.h"
#include "runtime/types/container.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class ILocalizationService;
class INativeToasts;
class NotificationCenter;
class NotificationChannelsStorage;
struct DeviceNotification;

/// Puts notifications into the device's tray for a local time, and takes them out again.
class ILocalPushService : public virtual Object {
public:
    /// Gives the id by which the notification is cancelled.
    virtual std::string ScheduleNotification(std::string title, std::string text, std::string channelId,
                                             DateTime localTime, std::optional<std::string> data) = 0;
    virtual void CancelNotification(std::string notificationId) = 0;
};

/// What the device allows, and what the player came back through.
class INotificationService : public virtual Object {
public:
    /// Registers the channels.
    virtual void Initialize(Callback<void()> onComplete = {}) = 0;
    /// The data of the notification through which the player opened the game; none when it was not one.
    virtual std::optional<std::string> GetRespondedNotificationData() = 0;
    /// Whether the game must ask for the permission itself, before the device will.
    virtual bool IsAuthorizationRequestRequired() const = 0;
    virtual Task<bool> RequestAuthorizationAsync() = 0;
    virtual bool IsAuthorizationGranted() const = 0;
};

/// The device's notification tray (NotificationCenter) with the game's channels. A notification that falls due while
/// the game runs in the background also shows as a toast. The device asks for its permission itself, at the first
/// start (AndroidRequestPermissionTask), so the game never has to.
class AndroidLocalPushService final : public ILocalPushService, public INotificationService, public ITickable {
public:
    /// The texts of the big style are those longer than this.
    static constexpr size_t PlainTextLength = 35;

    std::string ScheduleNotification(std::string title, std::string text, std::string channelId, DateTime localTime,
                                     std::optional<std::string> data) override;
    void CancelNotification(std::string notificationId) override;

    void Initialize(Callback<void()> onComplete = {}) override;
    std::optional<std::string> GetRespondedNotificationData() override;
    bool IsAuthorizationRequestRequired() const override { return false; }
    Task<bool> RequestAuthorizationAsync() override;
    bool IsAuthorizationGranted() const override { return true; }

    void Tick() override;

    bool IsInitialized = false;

private:
    void Setup() override;
    void EnsureInitialized();
    void OnDelivered(const DeviceNotification& notification);

    Inject<NotificationChannelsStorage> _channels;
    Inject<ILocalizationService> _localization;
    Inject<NotificationCenter> _center;
    LazyInject<INativeToasts> _toasts;
};

} // namespace TansyBrook
