#pragma once

#include <vector>

#include "analytics/analytics_service.h"

namespace TansyBrook {

class ISentEventsCountProvider : public virtual Object {
public:
    /// An event that is being sent is already counted.
    virtual int GetSentEventsCountSinceAppStart() const = 0;
};

/// Hands each event to every back end that takes it, in the order in which they were added. In the testers' marketing
/// mode it sends nothing and keeps the back ends switched off.
class MultipleAnalyticsService : public IAnalyticsService, public ISentEventsCountProvider {
public:
    void AddService(Ref<IAnalyticsService> service) { _services.push_back(std::move(service)); }

    void Initialize() override;
    void SetActive(bool isActive) override;
    bool CanSend(const Ref<IEvent>& event) const override;
    Task<bool> SendEventAsync(Ref<IEvent> event) override;
    void ClearUserData() override;
    void Dispose() override;

    int GetSentEventsCountSinceAppStart() const override { return _sentEventsCount; }

private:
    std::vector<Ref<IAnalyticsService>> _services;
    int _sentEventsCount = 0;
};

} // namespace TansyBrook
