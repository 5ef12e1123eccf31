/*
 * Takes the locale from the game's setting or the first non-empty environment variable, and cuts
 * the country out of it by pattern.
 */
#include "engine/host/device_locale.h"

#include <cstdlib>

#include "engine/game.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"

namespace Engine {

std::string DeviceLocale() {
    const Game& game = Game::Current();
    if (const Json configured = game.Config("Locale"); !configured.IsNull())
        return configured.AsText();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale && !game.IsStepped())
            return locale;
    }
    return {};
}

std::string DeviceRegion() {
    // The first part is greedy, so the last two-letter piece counts: "zh_Hant_TW.UTF-8" gives
    // "TW", and "C.UTF-8" nothing.
    const auto match = Pattern("^[^.@]*[_-]([A-Za-z]{2})([.@]|$)").Find(SanitiseUtf8(DeviceLocale()));
    return match ? ToUpper(match->Groups[1]) : "";
}

} // namespace Engine
