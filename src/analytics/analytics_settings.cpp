/*
 * Ties the settings' fields to configuration keys of the same names, and fills a new object from
 * the current game's configuration at each Read.
 */
#include "analytics/analytics_settings.h"

#include "engine/game.h"
#include "runtime/data/json_settings.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AnalyticsSettings) {
    FIELD(Mock);
    FIELD(Log);
    FIELD(AppToken);
    FIELD(AppSecret);
    FIELD(Sandbox);
    // The accessor exposes the inner map itself, so the key holds the id-to-token pairs directly,
    // with no ByEventId level between.
    type.AddAccessor(
        "EventTokens", [](auto& self) { return self.EventTokens.ByEventId; },
        [](auto& self, auto& tokens) { self.EventTokens.ByEventId = tokens; });
}

AnalyticsSettings AnalyticsSettings::Read() {
    AnalyticsSettings settings;
    JsonSettings(Game::Current().Options().Config).Described("Analytics", settings);
    return settings;
}

} // namespace TansyBrook
