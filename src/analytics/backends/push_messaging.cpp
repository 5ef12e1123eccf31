#include "analytics/backends/push_messaging.h"

#include <fmt/format.h>

#include "runtime/objects/console.h"
#include "standins/backend/push_sdk.h"

namespace TansyBrook {
namespace {

void LogMessage(const PushMessage& message) {
    Console::Log(fmt::format("[PushMessaging] Received a new message id {} from {}", message.MessageId, message.From));
    if (const auto& notification = message.Notification) {
        Console::Log("title: " + notification->Title);
        Console::Log("body: " + notification->Body);
        if (notification->AndroidChannelId)
            Console::Log("android channel_id: " + *notification->AndroidChannelId);
    }
    if (!message.Link.empty())
        Console::Log("link: " + message.Link);
    if (!message.Data.Empty())
        Console::Log("data:");
    for (const auto& [key, value] : message.Data)
        Console::Log(fmt::format("  {}: {}", key, value));
}

} // namespace

void PushMessaging::Start() {
    _sdk->TokenReceived.Subscribe(this, &PushMessaging::OnTokenReceived);
    _sdk->MessageReceived.Subscribe(this, &LogMessage);
    Console::Log("[PushMessaging] Initialization OK");
    RequestToken();
}

Task<> PushMessaging::RequestToken() {
    OnTokenReceived(co_await _sdk->GetTokenAsync());
}

void PushMessaging::OnTokenReceived(const std::string& token) {
    _token = token;
    Console::Log("[PushMessaging] Received a registration token");
}

} // namespace TansyBrook
