/*
 * Builds the events for sessions, start-up steps and changes of regime, and converts the cloud
 * save choice for attribution. StateChangedEvent isn't an AnalyticsEventBase: it holds its id
 * until ToAttributionEvent is called with the tokens.
 */
#include "analytics/events/session_events.h"

#include "analytics/analytics_settings.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "standins/attribution/attribution_event.h"

namespace TansyBrook {

DESCRIBE_ENUM(RegimeType, Meta, Core, Adventure);
DESCRIBE_ENUM(RegimeChange, Started, Ended);

SessionStartEvent::SessionStartEvent(const std::string& trigger)
    : AnalyticsEventBase("SessionStart", {{"trigger", trigger}}) {}

SessionEndEvent::SessionEndEvent(const std::string& trigger)
    : AnalyticsEventBase("SessionEnd", {{"trigger", trigger}}) {}

// The time since start-up is read here, so the event must be created when the step is reached, not
// prepared earlier.
InitializationDetailEvent::InitializationDetailEvent(int stepIndex, const std::string& stepName)
    : AnalyticsEventBase("InitializationDetail",
                         {{"step_index", stepIndex},
                          {"step_name", stepName},
                          {"realtime_since_startup", static_cast<float>(Time::SinceStartup())}},
                         BaseParameters::First) {}

GameplayRegimeChangedEvent::GameplayRegimeChangedEvent(RegimeType regime, RegimeChange change)
    : AnalyticsEventBase("GameplayRegimeChanged", {{"regime", regime}, {"change", change}}) {}

// The token is looked up under "StateChanged", and the saved id is the only parameter.
AttributionEvent StateChangedEvent::ToAttributionEvent(const AttributionEventTokens& tokens) const {
    return {tokens.Of("StateChanged"), {{"cspid", _cloudSavePrimaryId}}};
}

} // namespace TansyBrook
