#pragma once

#include <vector>

#include "analytics/analytics_service.h"

namespace TansyBrook {

/// Takes the place of the back ends while working on the game: it keeps the events and sends none.
class MockAnalyticsService : public IAnalyticsService {
public:
    explicit MockAnalyticsService(bool useLog = false);

    void Initialize() override;
    void SetActive(bool isActive) override { IsActive = isActive; }
    bool CanSend(const Ref<IEvent>&) const override { return true; }
    Task<bool> SendEventAsync(Ref<IEvent> event) override;
    void ClearUserData() override { NeedToClearUserData = true; }
    void Dispose() override;

    std::vector<Ref<IEvent>> SentEvents;
    /// What a send answers while the service is active.
    bool EventsSucceeded = false;
    bool ValidatesEvents = true;
    bool IsActive = false;
    bool NeedToClearUserData = false;

private:
    void Log(const std::string& message) const;

    bool _useLog;
};

} // namespace TansyBrook
