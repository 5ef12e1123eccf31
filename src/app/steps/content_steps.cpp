/*
 * Picks a language and loads texts and atlases, each as a step that leaves the work to a service
 * or loader.
 */
#include "app/steps/content_steps.h"

#include "catalogue/assets/atlas_requests_controller.h"
#include "core/logging/log.h"
#include "engine/host/device_locale.h"
#include "engine/host/stored_settings.h"
#include "runtime/types/registry.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

Task<> RestoreLanguageTask::RunAsync(Any, ProgressCallback) {
    // A missing or unknown stored name falls back to the system locale; the support check below
    // then applies to either.
    const Language best = ParseEnum<Language>(StoredSettings::Current().GetString("Language"))
                              .value_or(LanguageUtils::FromSystemLocale(DeviceLocale()));
    if (_localization->CheckLanguageSupported(best))
        _localization->SetLanguage(best);
    else
        _localization->SetDefaultLanguage();
    co_return;
}

Task<> LoadLocalizationTask::RunAsync(Any, ProgressCallback) {
    // Awaited inside the try, since returning the loader's task would let a later failure past the
    // catch.
    try {
        co_await _loader->LoadAsync(_localization);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> LoadAtlasTask::RunAsync(Any, ProgressCallback) {
    return _atlases->LoadAtlasAsync(_atlasName);
}

} // namespace TansyBrook
