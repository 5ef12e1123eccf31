#pragma once

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class IEvent;

/// Where every feature reports what happens: `_analytics->SendEvent<SessionStartEvent>("launch")`. The kinds of event
/// are in analytics/events.
class IAnalyticsService : public virtual Object {
public:
    virtual void Initialize() {}
    virtual void SetActive(bool isActive) = 0;
    virtual bool CanSend(const Ref<IEvent>& event) const = 0;
    /// True when at least one back end sent the event.
    virtual Task<bool> SendEventAsync(Ref<IEvent> event) = 0;
    /// Asks for the player's data to be erased, after consent is withdrawn.
    virtual void ClearUserData() {}

    /// Returns at once. A failure is logged and never reaches the caller.
    void SendEvent(const Ref<IEvent>& event) { SendEventAsync(event); }
    template <class T, class... Args>
    void SendEvent(Args&&... args) {
        SendEvent(New<T>(std::forward<Args>(args)...));
    }
    /// Does not even count an event that no back end would take.
    void TrySendEvent(const Ref<IEvent>& event) {
        if (CanSend(event))
            SendEvent(event);
    }

    Event<Ref<IEvent>> EventSent;
};

/// Keeps a service switched off while it lives, and leaves it switched on.
class [[nodiscard]] DisabledAnalyticsScope {
public:
    explicit DisabledAnalyticsScope(const Ref<IAnalyticsService>& analytics) : _analytics(analytics) {
        _analytics->SetActive(false);
    }
    DisabledAnalyticsScope(const DisabledAnalyticsScope&) = delete;
    ~DisabledAnalyticsScope() {
        if (_analytics)
            _analytics->SetActive(true);
    }

private:
    Weak<IAnalyticsService> _analytics;
};

} // namespace TansyBrook
