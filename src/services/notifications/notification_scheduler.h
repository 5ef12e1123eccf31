#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class IApplicationEventProvider;
class ITimeProvider;
class ILocalPushService;
class INotificationService;

/// One notification that a provider wants while the player is away.
struct NotificationData {
    /// Whether the notification counts against the day's limit, or goes out beyond it.
    enum class LimitStatus { Limit = 0, Limitless = 1 };

    /// The stored setting that keeps the ids of what was scheduled, for a later run to cancel.
    std::string NotificationIdPrefsKey;
    LimitStatus Limit = LimitStatus::Limit;
    /// Within a day, the smaller comes first.
    int Priority = 0;
    /// The device's local time.
    DateTime Time;
    std::string Title;
    std::string Text;
    std::string ChannelId;
    /// Handed back to the game when the player opens it through the notification.
    std::optional<std::string> Data;
    /// Dropped while the player has not allowed notifications.
    bool WaitForNotificationAllowed = true;
};

class INotificationProvider : public virtual Object {
public:
    virtual std::string NotificationIdPrefsKey() const = 0;
    virtual void CollectNotificationData(std::vector<NotificationData>& list) = 0;
};

/// While the player is away, the game's providers' notifications are in the device's tray: scheduled when the game
/// loses focus, pauses or quits, cancelled when it comes back. Only the window from 11:00 to 22:00 local time is used,
/// and a day holds five of them beyond those that ignore the limit. The ids are stored under the providers' keys, a
/// list of them where several notifications share a key, so that a later run cancels every one.
class NotificationScheduler final : public virtual Object {
public:
    static constexpr int DayLimitPushes = 5;
    static constexpr TimeSpan BottomLimit = TimeSpan::FromTicks(11 * TimeSpan::TicksPerHour);
    static constexpr TimeSpan TopLimit = TimeSpan::FromTicks(22 * TimeSpan::TicksPerHour);

    NotificationScheduler();

    void Register(Ref<INotificationProvider> provider);
    void Schedule();
    void Cancel();
    /// The start-up's cancel, after every provider has registered: it reaches what an earlier run stored, whatever
    /// was scheduled or cancelled before it in this run.
    void CancelLeftovers();

    bool IsScheduled() const { return _isScheduled; }
    const std::vector<NotificationData>& Collected() const { return _collected; }

    /// The ids that a stored setting holds, in the order they were scheduled.
    static std::vector<std::string> SplitIds(std::string_view stored);

private:
    void Setup() override;
    void ScheduleOne(const NotificationData& record);

    Inject<IApplicationEventProvider> _applicationEvents;
    LazyInject<ILocalPushService> _localPushService;
    LazyInject<INotificationService> _notificationService;
    Inject<StoredSettings> _settings;
    std::vector<Ref<INotificationProvider>> _providers;
    std::vector<NotificationData> _collected;
    bool _isScheduled = false;
};

/// A provider that registers itself as a start-up step.
class NotificationProviderTask : public AsyncInitializationTask, public INotificationProvider {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

protected:
    /// The device's local time when the game clock shows `utcTime`.
    DateTime ToDeviceTime(int utcTime) const;

    Inject<ITimeProvider> _time;

private:
    Inject<NotificationScheduler> _scheduler;
};

/// The start-up step that cancels what an earlier run left in the tray, after every provider has registered.
class CancelNotificationTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<NotificationScheduler> _scheduler;
};

} // namespace TansyBrook
