/*
 * Receives push messages and keeps the latest registration token. Once the back end is ready,
 * Start subscribes to the SDK and then asks for a token; the answer to that request and any token
 * the SDK announces itself both end in OnTokenReceived, where the newer replaces the older.
 */
#include "analytics/backends/push_messaging.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "standins/backend/push_sdk.h"

namespace TansyBrook {
namespace {

void LogMessage(const PushMessage& message) {
    Log::Trace(fmt::format("[PushMessaging] Received a new message id {} from {}", message.MessageId, message.From));
    // The notification is optional, as is its Android channel, so each is tested before it is
    // read.
    if (const auto& notification = message.Notification) {
        Log::Trace("title: " + notification->Title);
        Log::Trace("body: " + notification->Body);
        if (notification->AndroidChannelId)
            Log::Trace("android channel_id: " + *notification->AndroidChannelId);
    }
    if (!message.Link.empty())
        Log::Trace("link: " + message.Link);
    if (!message.Data.Empty())
        Log::Trace("data:");
    for (const auto& [key, value] : message.Data)
        Log::Trace(fmt::format("  {}: {}", key, value));
}

} // namespace

void PushMessaging::Start() {
    // Both subscriptions precede the request, so a token or message that arrives while it is
    // pending is not missed.
    _sdk->TokenReceived.Subscribe(this, &PushMessaging::OnTokenReceived);
    _sdk->MessageReceived.Subscribe(this, &LogMessage);
    Log::Trace("[PushMessaging] Initialization OK");
    RequestToken();
}

Task<> PushMessaging::RequestToken() {
    OnTokenReceived(co_await _sdk->GetTokenAsync());
}

void PushMessaging::OnTokenReceived(const std::string& token) {
    _token = token;
    Log::Trace("[PushMessaging] Received a registration token");
}

} // namespace TansyBrook
