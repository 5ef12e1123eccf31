/*
 * Collects the JSON files of some content folders into a list with one entry a member name.
 * Loading fills _config, which Config() hands out; unloading empties it and drops the folder list,
 * and the missing list is what later marks the provider as spent.
 */
#include "defs/config_provider.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/assets/content_store.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

ConfigFile ReadConfigFile(const std::string& key) {
    try {
        // The stem drops folder and extension: Defs/Shop.json gives the member Shop.
        return {.Member = std::filesystem::path(key).stem(),
                .Path = key,
                .Value = Json::Parse(ContentStore::Current().Read(key))};
    } catch (const JsonError& error) {
        throw SerializationError(key, error.what());
    }
}

} // namespace

Task<> ResourcesConfigProvider::LoadAsync() {
    if (!_directories)
        throw std::logic_error("A config provider cannot be loaded again once it is unloaded");
    Log::Trace("[BundleConfigProvider] Loading Defs from resources");

    std::vector<ConfigFile> files;
    for (const std::string& directory : *_directories) {
        for (const std::string& key : ContentStore::Current().List(directory, ".json")) {
            ConfigFile file = ReadConfigFile(key);
            // Members are compared without their folders, so Shop.json in two different folders is
            // a clash, and the message names both paths.
            if (const auto twin = std::ranges::find(files, file.Member, &ConfigFile::Member); twin != files.end())
                throw std::runtime_error(fmt::format("{} and {} both define {}", twin->Path, key, file.Member));
            files.push_back(std::move(file));
        }
    }
    // Assigned only after the last file is read, so a failed load leaves _config as it was.
    _config = std::move(files);
    co_return;
}

Task<> ResourcesConfigProvider::UnloadAsync() {
    // Runs at the call itself, not when the task is awaited.
    Dispose();
    return {};
}

void ResourcesConfigProvider::Dispose() {
    _config.clear();
    _directories.reset();
}

} // namespace TansyBrook
