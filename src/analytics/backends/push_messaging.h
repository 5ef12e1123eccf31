#pragma once

#include <string>

#include "analytics/backends/backend_client.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class PushSdk;

/// Registers the device for push messages, and logs those that arrive.
class PushMessaging : public BackendClient {
public:
    /// Empty until the first one arrives. It is never logged.
    const std::string& RegistrationToken() const { return _token; }

private:
    void Setup() override { StartWhenReady(); }
    void Start() override;
    Task<> RequestToken();
    void OnTokenReceived(const std::string& token);

    Inject<PushSdk> _sdk;
    std::string _token;
};

} // namespace TansyBrook
