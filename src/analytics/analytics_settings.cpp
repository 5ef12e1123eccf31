#include "analytics/analytics_settings.h"

#include "engine/game.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE(AnalyticsSettings) {
    FIELD(Mock);
    FIELD(Log);
    FIELD(AppToken);
    FIELD(AppSecret);
    FIELD(Sandbox);
    type.AddAccessor(
        "EventTokens", [](auto& self) { return self.EventTokens.ByEventId; },
        [](auto& self, auto& tokens) { self.EventTokens.ByEventId = tokens; });
}

AnalyticsSettings AnalyticsSettings::Read() {
    return FromJson<AnalyticsSettings>(Game::Current().Config("Analytics", Json::Object()));
}

} // namespace TansyBrook
