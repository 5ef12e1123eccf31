#pragma once

#include <optional>
#include <string>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

struct PushNotification {
    std::string Title;
    std::string Body;
    std::optional<std::string> AndroidChannelId;
};

struct PushMessage {
    std::string MessageId;
    std::string From;
    std::optional<PushNotification> Notification;
    std::string Link;
    OrderedMap<std::string, std::string> Data;
};

/// Stands in for the back end's push messages. No server reaches a desktop, so a message arrives only when a test or a
/// cheat raises MessageReceived.
class PushSdk : public virtual Object {
public:
    /// The same on every run on one machine.
    Task<std::string> GetTokenAsync();

    Event<std::string> TokenReceived;
    Event<PushMessage> MessageReceived;
};

} // namespace TansyBrook
