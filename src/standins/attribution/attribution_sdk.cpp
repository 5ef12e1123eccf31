#include "standins/attribution/attribution_sdk.h"

namespace TansyBrook {

void AttributionSdk::Start(const AttributionConfig& config) {
    _journal.Write("Start",
                   [&](JsonWriter& line) { line.Member("Environment", config.Sandbox ? "sandbox" : "production"); });
    SessionSucceeded.Raise();
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) const {
    _journal.Write("TrackEvent", [&](JsonWriter& line) {
        line.Member("Token", event.Token).Key("Parameters").BeginObject();
        for (const auto& [key, value] : event.CallbackParameters)
            line.Member(key, value);
        line.EndObject();
    });
}

} // namespace TansyBrook
