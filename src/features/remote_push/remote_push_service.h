// Where pushed messages come from.
#pragma once

#include <map>
#include <string>

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class PushInbox;

/// A pushed message: its pairs of texts, and the id by which the service is told that the game is done with it.
struct RemotePushMessage {
    std::string Id;
    std::map<std::string, std::string> Parameters;
};

/// The back end's push messaging. Messages come on the main thread once it is initialised.
class IRemotePushService : public virtual Object {
public:
    Event<RemotePushMessage> MessageReceived;

    virtual void Initialize() = 0;
    /// The message's reward is paid and saved, or it had none to pay: the service may forget it.
    virtual void Complete(const std::string& id) = 0;
    /// The message cannot be read: the service keeps it out of the way.
    virtual void Refuse(const std::string& id) = 0;
};

/// For a build without push messaging: no message ever comes.
class DummyRemotePushService final : public IRemotePushService {
public:
    void Initialize() override {}
    void Complete(const std::string&) override {}
    void Refuse(const std::string&) override {}
};

/// Hands over the messages of the push inbox when it is initialised, and those written there later at the next start.
/// A message leaves the inbox only once the game is done with it.
class InboxRemotePushService final : public IRemotePushService {
public:
    explicit InboxRemotePushService(Ref<PushInbox> inbox) : _inbox(std::move(inbox)) {}

    void Initialize() override;
    void Complete(const std::string& id) override;
    void Refuse(const std::string& id) override;

private:
    Ref<PushInbox> _inbox;
    bool _isInitialized = false;
};

/// The inbox's service while the setting PushInbox names one, else the one that receives nothing.
Ref<IRemotePushService> CreateRemotePushService(Container& container);

} // namespace TansyBrook
