/*
 * Keeps one loader for each asset class, decides which content files a loader takes, and gives a
 * running loader the means to read them. Classes register through static initialisers; later
 * lookups only read the registry. Whether a loader accepts a file depends on the other registered
 * folders too, so adding a class can take files away from another.
 */
#include "engine/assets/asset_loader.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

namespace {

/// Filled before main() and never changed afterwards.
std::unordered_map<TypeId, AssetLoader>& Loaders() {
    // Built on first use, so registrations from other source files find it whatever order their
    // statics are initialised in.
    static std::unordered_map<TypeId, AssetLoader> loaders;
    return loaders;
}

} // namespace

const std::string& AssetSource::Bytes() const {
    // Bytes that were read ahead are used as they are; otherwise the first call reads the file and
    // later calls share the result.
    if (!_bytes)
        _bytes = ReadFile(File);
    return *_bytes;
}

std::string AssetSource::ReadFile(std::string_view file) const {
    return ContentBundles::Current().Read(file);
}

std::string AssetSource::ReadFileStart(std::string_view file, size_t limit) const {
    return ContentBundles::Current().ReadStart(file, limit);
}

std::function<std::string()> AssetSource::Reader(std::string_view file) const {
    return ContentBundles::Current().Reader(std::string(file));
}

Ref<Object> AssetSource::RequestAtlas() const {
    return _assets.RequestAtlas(Container);
}

bool AssetLoader::Register(TypeId type, AssetLoader loader) {
    if (!Loaders().emplace(type, std::move(loader)).second)
        throw std::logic_error(type.Name() + " has two asset loaders");
    return true;
}

const AssetLoader& AssetLoader::Of(TypeId type) {
    const auto loader = Loaders().find(type);
    if (loader == Loaders().end())
        throw std::logic_error(type.Name() + " has no asset loader");
    return loader->second;
}

std::vector<std::pair<TypeId, AssetLoader>> AssetLoader::All() {
    std::vector<std::pair<TypeId, AssetLoader>> all(Loaders().begin(), Loaders().end());
    std::ranges::sort(all, {}, [](const auto& entry) { return entry.first.Name(); });
    return all;
}

bool AssetLoader::Accepts(const AssetLocation& location) const {
    if (!location.File.starts_with(Folder))
        return false;
    // A folder inside ours that another class names holds that class's files, such as HeroSkins/Random/ in HeroSkins/;
    // a class of files anywhere is not held back so.
    const bool claimedInside = !Folder.empty() && std::ranges::any_of(Loaders(), [&](const auto& entry) {
        const std::string& inner = entry.second.Folder;
        // Only a strictly longer folder counts, so a loader does not shut out itself or another
        // class with the same folder.
        return inner.size() > Folder.size() && inner.starts_with(Folder) && location.File.starts_with(inner);
    });
    if (claimedInside)
        return false;
    // Without extensions to tell them apart, what lies inside a container, such as a sprite in an
    // atlas, is refused.
    if (Extensions.empty())
        return location.Container.empty();
    return std::ranges::any_of(Extensions, [&](const std::string& end) { return location.File.ends_with(end); });
}

} // namespace Engine
