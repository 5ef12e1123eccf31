/*
 * Loads text tables from built-in folders or by content label, parses them and adds them to the
 * localisation service one by one. LoadAsync does the work; Load wraps it for callers that do not
 * wait.
 */
#include "services/localization/localization_loaders.h"

#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "services/localization/csv_localization_parser.h"

namespace TansyBrook {
namespace {

// Tables added before a faulty one stay in the service. The error gains the table's name here
// because the parser sees only the text.
void AddTables(const std::vector<Ref<TextAsset>>& tables, ILocalizationService& service) {
    for (const Ref<TextAsset>& table : tables) {
        try {
            service.AddLocalizations(CsvLocalizationParser::Load(table->Text()));
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(error.what()) + " (text table " + table->Name() + ")");
        }
    }
}

} // namespace

Task<> ILocalizationLoader::Load(Ref<ILocalizationService> service, Callback<void()> onComplete) {
    try {
        co_await LoadAsync(service);
        // Inside the try, so an exception from the callback is also logged and leads to
        // OnLoadFailed.
        onComplete();
    } catch (const std::exception& error) {
        Log::Exception(error);
        OnLoadFailed(service);
    }
}

// Not a coroutine: the tables are added, and errors thrown, during the call itself.
Task<> ResourceLocalizationLoader::LoadAsync(Ref<ILocalizationService> service) {
    const std::vector<Ref<TextAsset>> tables = Assets::Current().LoadAll<TextAsset>(_directoryPath);
    if (tables.empty())
        throw std::runtime_error("No assets in " + _directoryPath);
    AddTables(tables, *service);
    return {};
}

Task<> ContentBundleLocalizationLoader::LoadAsync(Ref<ILocalizationService> service) {
    try {
        const std::vector<Ref<TextAsset>> tables = co_await Assets::Current().LoadAllAsync<TextAsset>(_label);
        AddTables(tables, *service);
        // Finding no tables raises no error but still leads to the fallback.
        if (!tables.empty())
            co_return;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    co_await LoadFallback(service);
}

Task<> ContentBundleLocalizationLoader::LoadFallback(Ref<ILocalizationService> service) {
    if (!_fallbackLoader)
        co_return;
    Log::Trace("[ContentBundleLocalizationLoader] Loading fallback localization...");
    co_await _fallbackLoader->LoadAsync(service);
}

Task<> CompositeLocalizationLoader::LoadAsync(Ref<ILocalizationService> service) {
    try {
        for (const Ref<ILocalizationLoader>& loader : _loaders)
            co_await loader->LoadAsync(service);
    } catch (const std::exception& error) {
        // The error goes no further, so an awaiting caller sees normal completion and Load still
        // calls its callback.
        Log::Exception(error);
    }
}

} // namespace TansyBrook
