#pragma once

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class INotificationService;
class NotificationCenter;

/// Asks for the permission in the game, where the device wants that and it is not granted yet. Only one A/B group
/// of "NotificationsAuthorizationTest" runs it.
class TryDoNotificationsAuthorizationRequestTask final : public AsyncInitializationTask {
public:
    static constexpr char AbTestId[] = "NotificationsAuthorizationTest";

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<INotificationService> _notifications;
};

/// Has the device ask for its notification permission once, at the first start, and goes on without the answer.
class AndroidRequestPermissionTask final : public AsyncInitializationTask {
public:
    static constexpr char PREFS_ID[] = "AndroidNotificationSetted";

    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<StoredSettings> _settings;
    Inject<NotificationCenter> _device;
};

} // namespace TansyBrook
