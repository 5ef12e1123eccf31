/*
 * Records events in memory and, if asked, logs them, with public fields that set its answers.
 */
#include "analytics/mock_analytics_service.h"

#include "analytics/analytics_event.h"
#include "core/logging/log.h"

namespace TansyBrook {

MockAnalyticsService::MockAnalyticsService(bool useLog) : _useLog(useLog) {
    Log("Creating analytics service.");
}

void MockAnalyticsService::Initialize() {
    Log("Initializing analytics service.");
    NeedToClearUserData = false;
}

// The event is kept before any check, so SentEvents also holds invalid events and those sent while
// inactive.
Task<bool> MockAnalyticsService::SendEventAsync(Ref<IEvent> event) {
    SentEvents.push_back(event);
    // Log:: still finds the logging class here, because a name before :: is looked up without
    // regard to functions.
    if (const auto checked = event.As<IValidatableEvent>(); ValidatesEvents && checked && !checked->Validate())
        Log::Error("Event '" + event->ClassName() + "' is invalid.", LogMessageImportance::Low);
    if (_useLog)
        Log::Warning("[Analytics] " + event->ToString());
    // Both flags start as false, so a send answers false until both are set.
    co_return IsActive&& EventsSucceeded;
}

void MockAnalyticsService::Dispose() {
    Log("Disposing analytics service. NeedToClearUserData: " + FormatValue(NeedToClearUserData));
}

void MockAnalyticsService::Log(const std::string& message) const {
    if (_useLog)
        Log::Trace("<b><color=#596FC6FF>[Analytics]</color></b> " + message);
}

} // namespace TansyBrook
