#pragma once

#include <string>

#include "analytics/analytics_event.h"
#include "analytics/analytics_service.h"
#include "analytics/analytics_settings.h"
#include "analytics/backends/backend_client.h"

namespace TansyBrook {

class AppEventsSdk;
class AttributionSdk;
class IApplicationEventProvider;
class ProductAnalyticsSdk;

/// One destination of events. A send that fails is logged and answers false, so it never holds up the others.
class AnalyticsBackend : public IAnalyticsService {
public:
    void SetActive(bool isActive) final { _isActive = isActive; }
    Task<bool> SendEventAsync(Ref<IEvent> event) final;

protected:
    AnalyticsBackend(std::string logPrefix, bool useLog) : _logPrefix(std::move(logPrefix)), _useLog(useLog) {}

    /// Gets only events that CanSend accepts.
    virtual void Send(const Ref<IEvent>& event) = 0;
    void Log(const std::string& message) const;
    bool IsActive() const { return _isActive; }

private:
    std::string _logPrefix;
    bool _useLog;
    bool _isActive = true;
};

/// An event for the social network, which sends itself.
class ISocialEvent : public virtual IEvent {
public:
    virtual void Send(AppEventsSdk& sdk) const = 0;
};

/// Tells the social network each time the game starts or comes back to the foreground.
class SocialAnalyticsProvider final : public AnalyticsBackend {
public:
    explicit SocialAnalyticsProvider(bool useLog) : AnalyticsBackend("[Social Analytics] ", useLog) {}

    void Initialize() override;
    bool CanSend(const Ref<IEvent>& event) const override { return event.Is<ISocialEvent>(); }
    void Dispose() override;

private:
    void Send(const Ref<IEvent>& event) override { event.As<ISocialEvent>()->Send(*_sdk); }
    void OnApplicationPaused(bool paused);
    void StartSdk();
    void ActivateApp(const std::string& message);

    Inject<AppEventsSdk> _sdk;
    Inject<IApplicationEventProvider> _application;
    bool _isInitialized = false;
};

/// Sends events, under their tokens, to the attribution SDK.
class AttributionAnalyticsService final : public AnalyticsBackend {
public:
    explicit AttributionAnalyticsService(const AnalyticsSettings& settings)
        : AnalyticsBackend("[Attribution Analytics] ", settings.Log), _settings(settings) {}

    void Initialize() override { _needToClearUserData = false; }
    bool CanSend(const Ref<IEvent>& event) const override;
    /// The request goes out when the service is disposed.
    void ClearUserData() override { _needToClearUserData = true; }
    void Dispose() override;

    Event<> SessionSuccess;

private:
    void Setup() override;
    void Send(const Ref<IEvent>& event) override;

    Inject<AttributionSdk> _sdk;
    AnalyticsSettings _settings;
    bool _needToClearUserData = false;
};

/// Sends events, under their ids, to the mobile back end. It declines them all until that is ready.
class ProductAnalyticsService final : public AnalyticsBackend, public BackendClient {
public:
    explicit ProductAnalyticsService(bool useLog) : AnalyticsBackend("[Product Analytics] ", useLog) {}

    void Initialize() override { StartWhenReady(); }
    bool CanSend(const Ref<IEvent>& event) const override {
        return IsInitialized() && event.Is<IProductAnalyticsEvent>();
    }

private:
    void Setup() override { StartWhenReady(); }
    void Start() override;
    void Send(const Ref<IEvent>& event) override;

    Inject<ProductAnalyticsSdk> _sdk;
};

} // namespace TansyBrook
