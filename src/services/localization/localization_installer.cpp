/*
 * Registers factories for the localisation service and for the loader of its tables. The service
 * is created with the languages of the settings, split into supported and unsupported ones. The
 * loader chains the built-in tables and those of the content bundle.
 */
#include "services/localization/localization_installer.h"

#include "engine/assets/content_store.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "services/localization/localization_loaders.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {
namespace {

struct LanguageData {
    // The type is qualified because the member of the same name hides it inside the struct.
    TansyBrook::Language Language = Language::English;
    bool IsSupported = true;
};

struct LanguageSettings {
    std::vector<LanguageData> AvailableLanguages;
};

DESCRIBE(LanguageData) {
    FIELD(Language);
    FIELD(IsSupported);
}

DESCRIBE(LanguageSettings) {
    FIELD(AvailableLanguages);
}

Ref<LocalizationService> MakeService(Container& container) {
    const Json settings = Json::Parse(ContentStore::Current().Read("Settings/Languages.json"));
    std::vector<Language> supported;
    std::vector<Language> notSupported;
    // Both lists keep the order of the settings, and a language listed twice is not filtered out.
    for (const LanguageData& data : FromJson<LanguageSettings>(settings).AvailableLanguages)
        (data.IsSupported ? supported : notSupported).push_back(data.Language);
    return container.Create<LocalizationService>(supported, notSupported);
}

Ref<ILocalizationLoader> MakeLoader(Container&) {
    // Given to the bundle loader alone and not to the chain, so these tables are read only when
    // the bundle yields none or fails.
    const auto fallback = New<ResourceLocalizationLoader>("Localization/AddressablessFallback");
    return New<CompositeLocalizationLoader>(
        std::vector<Ref<ILocalizationLoader>>{New<ResourceLocalizationLoader>("Localization/Default"),
                                              New<ContentBundleLocalizationLoader>("Localization", fallback)});
}

} // namespace

void InstallLocalization(Container& container) {
    container.BindFactory<ILocalizationService>(MakeService);
    container.BindFactory<ILocalizationLoader>(MakeLoader);
}

} // namespace TansyBrook
