/*
 * Delivers events to three destinations over one shared path. SendEventAsync checks the active
 * flag and CanSend, then runs the destination's own Send under Log::Guard, so a Send may throw and
 * may cast the event without testing it again. Around that path each class handles its SDK's life
 * cycle: the social one activates the app at start and on return to the foreground, the
 * attribution one starts in Setup, and the product one waits for the back end.
 */
#include "analytics/backends/analytics_backends.h"

#include <fmt/format.h>

#include "core/events/application_events.h"
#include "core/logging/log.h"
#include "runtime/text/text.h"
#include "standins/attribution/attribution_sdk.h"
#include "standins/backend/reporting_sdks.h"
#include "standins/social/app_events_sdk.h"

namespace TansyBrook {

Task<bool> AnalyticsBackend::SendEventAsync(Ref<IEvent> event) {
    co_return _isActive&& CanSend(event) && Log::Guard([&] {
        Send(event);
        EventSent.Raise(event);
        // Log tests the flag too; testing it here as well spares formatting the whole event when
        // nothing would be written.
        if (_useLog)
            Log(fmt::format("Event '{}' sent.\n{}", event->ClassName(), event->ToString()));
    });
}

void AnalyticsBackend::Log(const std::string& message) const {
    if (_useLog)
        Log::Trace(_logPrefix + message);
}

void SocialAnalyticsProvider::Initialize() {
    // The exchange sets the flag and yields its old value, so a second call neither starts the SDK
    // nor subscribes again.
    if (std::exchange(_isInitialized, true))
        return;
    StartSdk();
    _application->ApplicationPaused.Subscribe(this, &SocialAnalyticsProvider::OnApplicationPaused);
}

void SocialAnalyticsProvider::Dispose() {
    if (_application)
        _application->ApplicationPaused.UnsubscribeAll(this);
}

void SocialAnalyticsProvider::OnApplicationPaused(bool paused) {
    // Switched off, as in the testers' marketing mode until the game restarts, it does not tell of the return either.
    if (!paused && IsActive())
        StartSdk();
}

void SocialAnalyticsProvider::StartSdk() {
    if (_sdk->IsInitialized())
        ActivateApp("App reactivated.");
    else
        _sdk->Initialize({this, [this] { ActivateApp("SDK initialized, app activated."); }});
}

void SocialAnalyticsProvider::ActivateApp(const std::string& message) {
    if (Log::Guard([&] { _sdk->ActivateApp(); }))
        Log(message);
}

void AttributionAnalyticsService::Setup() {
    // Subscribing comes before Start, so a session that succeeds during that call is still passed
    // on.
    _sdk->SessionSucceeded.Subscribe(this, [this] { SessionSuccess.Raise(); });
    Log::Guard([&] { _sdk->Start({_settings.AppToken, _settings.AppSecret, _settings.Sandbox}); });
}

bool AttributionAnalyticsService::CanSend(const Ref<IEvent>& event) const {
    const auto attribution = event.As<IAttributionEvent>();
    return attribution && attribution->CanBeSent();
}

void AttributionAnalyticsService::Send(const Ref<IEvent>& event) {
    _sdk->TrackEvent(event.As<IAttributionEvent>()->ToAttributionEvent(_settings.EventTokens));
}

void AttributionAnalyticsService::Dispose() {
    // The exchange uses up the request, so a repeated Dispose does not ask the SDK again.
    if (!std::exchange(_needToClearUserData, false))
        return;
    Log("Clear user data.");
    Log::Guard([&] { _sdk->ForgetDevice(); });
}

void ProductAnalyticsService::Start() {
    _sdk->SetCollectionEnabled(true);
    Log::Trace("[ProductAnalyticsService] Initialized");
}

void ProductAnalyticsService::Send(const Ref<IEvent>& event) {
    const auto product = event.As<IProductAnalyticsEvent>();
    EventParameters parameters;
    product->FillParameters(parameters);

    ProductAnalyticsSdk::Parameters converted;
    converted.reserve(parameters.size());
    for (EventParameter& parameter : parameters) {
        // The throw comes before LogEvent, so one blank key keeps the whole event from going out,
        // and SendEventAsync answers false.
        if (IsBlank(parameter.Key))
            throw std::invalid_argument("ProductAnalyticsService Key is null or empty");
        // A missing value and a blank one both end up as the text "null".
        std::string value = parameter.GetValue().value_or("");
        converted.emplace_back(std::move(parameter.Key), IsBlank(value) ? "null" : std::move(value));
    }
    _sdk->LogEvent(product->EventId(), converted);
}

} // namespace TansyBrook
