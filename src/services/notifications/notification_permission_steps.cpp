/*
 * Start-up steps that ask for the notification permission, one through the game's service and one
 * straight from the device.
 */
#include "services/notifications/notification_permission_steps.h"

#include "core/logging/log.h"
#include "engine/host/stored_settings.h"
#include "services/notifications/local_push_service.h"
#include "standins/notifications/notification_center.h"

namespace TansyBrook {

Task<> TryDoNotificationsAuthorizationRequestTask::RunAsync(Any, ProgressCallback) {
    try {
        if (_notifications->IsAuthorizationRequestRequired() && !_notifications->IsAuthorizationGranted())
            co_await _notifications->RequestAuthorizationAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> AndroidRequestPermissionTask::RunAsync(Any, ProgressCallback) {
    const int asked = _settings->GetInt(PREFS_ID);
    // Stored before asking, and also when the permission is already granted, so that later starts
    // do not ask, whatever the answer was.
    _settings->SetInt(PREFS_ID, 1);
    if (asked == 0 && !_device->IsPermissionGranted())
        _device->RequestPermission();
    co_return;
}

} // namespace TansyBrook
