/*
 * Records what the attribution SDK is told, one journal line for each call. Start also raises
 * SessionSucceeded before it returns, and nothing else here raises it, so a listener has to
 * subscribe before Start.
 */
#include "standins/attribution/attribution_sdk.h"

namespace TansyBrook {
namespace {

// Adds a nested object to a line that the caller has open, and closes only that object, since the
// journal closes the line itself. An empty list still gives an empty "Parameters" object.
void WriteParameters(JsonWriter& line, const std::vector<std::pair<std::string, std::string>>& parameters) {
    line.Key("Parameters").BeginObject();
    for (const auto& [key, value] : parameters)
        line.Member(key, value);
    line.EndObject();
}

} // namespace

void AttributionSdk::Start(const AttributionConfig& config) {
    _journal.Write("Start",
                   [&](JsonWriter& line) { line.Member("Environment", config.Sandbox ? "sandbox" : "production"); });
    SessionSucceeded.Raise();
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) const {
    _journal.Write("TrackEvent", [&](JsonWriter& line) {
        line.Member("Token", event.Token);
        WriteParameters(line, event.CallbackParameters);
    });
}

void AttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue) const {
    _journal.Write("TrackAdRevenue", [&](JsonWriter& line) {
        line.Member("Source", revenue.Source).Member("Revenue", revenue.Revenue).Member("Currency", revenue.Currency);
        line.Member("Network", revenue.Network).Member("Unit", revenue.Unit).Member("Placement", revenue.Placement);
        WriteParameters(line, revenue.CallbackParameters);
    });
}

} // namespace TansyBrook
