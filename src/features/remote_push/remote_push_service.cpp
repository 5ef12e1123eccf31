/*
 * Raises the messages waiting in the push inbox as events, and chooses at creation whether an
 * inbox is used at all. A message stays there until Complete removes it or Refuse sets it aside.
 */
#include "features/remote_push/remote_push_service.h"

#include <fmt/format.h>

#include "core/logging/log.h"
#include "runtime/types/container.h"
#include "standins/notifications/push_inbox.h"
#include "standins/server/local_server.h"

namespace TansyBrook {

void InboxRemotePushService::Initialize() {
    if (_isInitialized)
        return;
    // Set before the messages are raised, so a handler that calls Initialize again starts no
    // second round.
    _isInitialized = true;
    Log::Trace(fmt::format("[InboxRemotePushService] Initializing from {}", _inbox->Folder().string()));
    for (InboxMessage& message : _inbox->Messages())
        MessageReceived.Raise({std::move(message.Id), std::move(message.Parameters)});
}

void InboxRemotePushService::Complete(const std::string& id) {
    _inbox->Remove(id);
}

void InboxRemotePushService::Refuse(const std::string& id) {
    _inbox->SetAside(id);
}

Ref<IRemotePushService> CreateRemotePushService(Container& container) {
    const std::optional<std::filesystem::path> folder = PushInbox::ConfiguredFolder();
    if (!folder)
        return New<DummyRemotePushService>();
    // Made first, so that the folder exists when it is served.
    std::filesystem::create_directories(*folder);
    PushInbox::Serve(*container.Resolve<LocalServer>(), *folder);
    return New<InboxRemotePushService>(New<PushInbox>(*folder));
}

} // namespace TansyBrook
