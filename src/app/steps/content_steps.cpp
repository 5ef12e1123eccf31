#include "app/steps/content_steps.h"

#include <cstdlib>

#include "catalogue/assets/atlas_requests_controller.h"
#include "engine/game.h"
#include "engine/host/stored_settings.h"
#include "runtime/registry.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

namespace {

/// A stepped game ignores the environment, so that a script plays alike on every machine.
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

} // namespace

Task<> RestoreLanguageTask::RunAsync(Any, ProgressCallback) {
    const Language best = ParseEnum<Language>(StoredSettings::Current().GetString("Language"))
                              .value_or(LanguageUtils::FromSystemLocale(DeviceLocale()));
    if (_localization->CheckLanguageSupported(best))
        _localization->SetLanguage(best);
    else
        _localization->SetDefaultLanguage();
    co_return;
}

Task<> LoadLocalizationTask::RunAsync(Any, ProgressCallback) {
    try {
        co_await _loader->LoadAsync(_localization);
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

Task<> LoadAtlasTask::RunAsync(Any, ProgressCallback) {
    return _atlases->LoadAtlasAsync(_atlasName);
}

} // namespace TansyBrook
