/*
 * Finds assets in the catalogue, makes them through their class's loader and shares each one
 * through a weak table for as long as something holds it. Direct, asynchronous and atlas loads all
 * end in Make, which looks in that table first. An asynchronous load downloads and reads the file
 * before its operation calls Make; the other paths let the loader read it. The catalogue is filled
 * by Setup and grows when a scan finds overlay or bundled files, which is why even const lookups
 * may change it.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/content_bundles.h"
#include "engine/assets/content_store.h"
#include "engine/scene/template.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

namespace {

Ref<Object> LoadTemplate(const AssetSource& source) {
    return Template::Load(source.Key);
}

std::vector<std::string> CheckTemplate(const Ref<Object>& asset) {
    return asset.As<Template>()->Check();
}

/// Takes what a subscriber of OnAtlasRequested hands over.
class AtlasReceiver : public virtual Object {
public:
    void Receive(const Ref<SpriteAtlas>& atlas) { Atlas = atlas.Identity(); }

    Ref<Object> Atlas;
};

std::vector<std::string> KeysOfClass(TypeId type, const std::vector<AssetLocation>& locations) {
    const AssetLoader& loader = AssetLoader::Of(type);
    std::vector<std::string> keys;
    for (const AssetLocation& location : locations)
        if (loader.Accepts(location))
            keys.push_back(location.Key);
    return keys;
}

} // namespace

ASSET_LOADER(Template, {.Folder = "Templates/", .Extensions = {".json"}, .Load = LoadTemplate, .Check = CheckTemplate});

Assets& Assets::Current() {
    return *RootContainer().Resolve<Assets>();
}

// An unreadable catalogue is reported and not thrown, and the scan still runs, so overlay and
// bundled files can be found without it.
void Assets::Setup() {
    try {
        _catalogue = ContentCatalogue::FromJson(Json::Parse(ContentStore::Current().Read(ContentCatalogue::FileKey)));
    } catch (const std::exception& error) {
        Console::Error(fmt::format("Cannot read {}: {}", ContentCatalogue::FileKey, error.what()));
    }
    ScanOverlays();
}

bool Assets::ScanOverlays() const {
    const std::vector<std::filesystem::path>& folders = ContentStore::Current().Folders();
    // Leaves out the last folder, so the store must have at least one.
    const ContentStore overlays({folders.begin(), folders.end() - 1});
    const size_t known = _overlayFiles.size();
    const ContentBundles& bundles = ContentBundles::Current();
    const auto add = [&](const std::string& file, const auto& size) {
        // Entered before it is read, so a file with a lasting fault is reported once and not again
        // at every scan. Only a failed download takes the entry out, to be tried at the next scan.
        if (!_overlayFiles.insert(file).second)
            return;
        try {
            _catalogue.AddFile(file, size());
            if (file.ends_with(ContentCatalogue::AtlasExtension))
                _catalogue.AddSprites(file, Json::Parse(bundles.Read(file)));
        } catch (const DownloadError&) {
            _overlayFiles.erase(file); // An atlas's sprites are listed once its bundle has come.
        } catch (const std::exception& error) {
            Console::Error(fmt::format("Cannot read {}: {}", file, error.what()));
        }
    };
    // Sizes are passed as functions so that the disk is asked only about new files, and inside the
    // try above. Overlay folders go first: a bundled file with a path already listed is skipped.
    for (const std::string& file : overlays.List(""))
        add(file, [&] { return std::filesystem::file_size(overlays.Find(file).value()); });
    for (const BundledFile& file : bundles.Files())
        add(file.Path, [&] { return file.Size; });
    return _overlayFiles.size() > known;
}

std::optional<AssetLocation> Assets::Locate(TypeId type, std::string_view key) const {
    const AssetLoader& loader = AssetLoader::Of(type);
    // With the folder "Clips/", the key "Run" is tried as "Clips/Run" and then as "Run". A full
    // key "Clips/Run" misses as "Clips/Clips/Run" and is found by the second name.
    for (const std::string& name : {loader.Folder + std::string(key), std::string(key)})
        for (const AssetLocation& location : _catalogue.WithKey(name))
            if (loader.Accepts(location))
                return location;
    // Scans only after a miss. The recursion ends because a scan gives true only when the set of
    // known files has grown.
    return ScanOverlays() ? Locate(type, key) : std::nullopt;
}

AssetLocation Assets::Require(TypeId type, std::string_view key) const {
    if (auto location = Locate(type, key))
        return std::move(*location);
    throw AssetError(fmt::format("There is no {} '{}'", type.Name(), key));
}

std::vector<AssetLocation> Assets::Locations(std::string_view keyOrLabel) const {
    // A key wins over a label of the same name, and labels are tried only once a scan brings
    // nothing new.
    if (auto locations = _catalogue.WithKey(keyOrLabel); !locations.empty())
        return locations;
    return ScanOverlays() ? Locations(keyOrLabel) : _catalogue.WithLabel(keyOrLabel);
}

std::vector<std::string> Assets::KeysWithLabel(TypeId type, std::string_view label) const {
    ScanOverlays();
    return KeysOfClass(type, _catalogue.WithLabel(label));
}

std::vector<std::string> Assets::Keys(TypeId type) const {
    ScanOverlays();
    return KeysOfClass(type, _catalogue.Files());
}

Ref<Object> Assets::Load(TypeId type, std::string_view key) {
    return Make(type, Require(type, key), {});
}

Ref<Object> Assets::Make(TypeId type, const AssetLocation& location, std::optional<std::string> bytes) {
    // The table holds weak references, so this is empty once nobody holds the asset, and it is
    // then made anew.
    if (const Ref<Object> loaded = _loaded[type][location.Key])
        return loaded;
    const std::pair asset(type, location.Key);
    // Loaders may load other assets through here. If A needs B and B needs A, the second request
    // for A finds it still on this stack and throws instead of recursing without end.
    if (std::ranges::find(_beingMade, asset) != _beingMade.end())
        throw AssetError(fmt::format("The {} '{}' refers to itself", type.Name(), location.Key));
    _beingMade.push_back(asset);
    // Pops on a throw as well; an entry left behind would make every later load of this asset look
    // like a cycle.
    const Finally made([this] { _beingMade.pop_back(); });
    try {
        const Ref<Object> object = AssetLoader::Of(type).Load(AssetSource(location, *this, std::move(bytes)));
        _loaded[type][location.Key] = object;
        return object;
    } catch (const std::exception& error) {
        // Each level of nested loads adds its own name and file, so the message leads from the
        // asset asked for down to the one at fault.
        throw AssetError(
            fmt::format("Cannot load the {} '{}' from {}: {}", type.Name(), location.Key, location.File, error.what()));
    }
}

Ref<AssetOperation> Assets::StartLoad(TypeId type, std::string_view key, bool inBackground) {
    // The key is copied because the load may outlive the caller's text. Locating it again inside
    // the maker turns a missing asset into the operation's error instead of a throw from
    // StartLoad.
    const auto operation = New<AssetOperation>([this, type, key = std::string(key)](std::optional<std::string> bytes) {
        return Make(type, Require(type, key), std::move(bytes));
    });
    const std::optional<AssetLocation> location = Locate(type, key);
    if (const ContentBundles& bundles = ContentBundles::Current(); location && bundles.Holds(location->File))
        operation->Download = bundles.Status({*location});
    else if (location)
        operation->Download = {location->Size, location->Size};
    // A missing asset is finished at once too: there is no file to read, and the maker records the
    // failure.
    if (!inBackground || !location || _loaded[type][location->Key])
        operation->Finish();
    else
        ReadAhead(location->File, operation);
    return operation;
}

std::vector<Ref<AssetOperation>> Assets::StartLoads(TypeId type, std::string_view label) {
    std::vector<Ref<AssetOperation>> operations;
    for (const std::string& key : KeysWithLabel(type, label))
        operations.push_back(StartLoad(type, key, true));
    return operations;
}

Task<> Assets::ReadAhead(std::string file, Ref<AssetOperation> operation) {
    ContentBundles& bundles = ContentBundles::Current();
    try {
        // A failed download is only a warning here. The load goes on, so that a fault in reading
        // is kept in the operation under the asset's name.
        co_await bundles.Download({{.File = file}});
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("Cannot download {}: {}", file, error.what()));
    }
    // Shared with the background function, and left empty when the read fails, which makes the
    // loader read the file itself.
    const auto bytes = std::make_shared<std::optional<std::string>>();
    const auto read = [bytes, reader = bundles.Reader(file)](const std::atomic<bool>&) {
        try {
            *bytes = reader();
        } catch (const std::exception&) {
            // The loader meets the same fault when it reads the file itself, and reports it by the asset's name.
        }
    };
    co_await RunInBackground(read);
    // The operation may have been released during either wait; it then tests false and the bytes
    // are dropped.
    if (operation)
        operation->Finish(std::move(*bytes));
}

Ref<Object> Assets::RequestAtlas(const std::string& key) {
    const TypeId type = TypeId::Of<SpriteAtlas>();
    const AssetLocation location = Require(type, key);
    const auto receiver = New<AtlasReceiver>();
    // A subscriber must answer before Raise returns, as the receiver is read straight after. What
    // it hands over is not entered in the table here, so the next request may ask again.
    if (!_loaded[type][location.Key])
        OnAtlasRequested.Raise(location.Name(), {receiver, &AtlasReceiver::Receive});
    return receiver->Atlas ? receiver->Atlas : Make(type, location, {});
}

Ref<SceneObject> Assets::Instantiate(std::string_view key, Ref<SceneObject> parent, Ref<Container> container) {
    Ref<SceneObject> instance = Load<Template>(key)->Instantiate(parent, container);
    // Dead entries are swept only when the vector is about to grow: with 8 slots full and 5 of
    // them dead, 3 stay and no new memory is needed.
    if (_instances.size() == _instances.capacity())
        std::erase(_instances, nullptr);
    _instances.emplace_back(instance);
    return instance;
}

bool Assets::ReleaseInstance(const Ref<SceneObject>& instance) {
    // The erase is also the test of whether Instantiate made the object, so a second release of
    // the same instance gives false.
    if (!instance || std::erase(_instances, instance) == 0)
        return false;
    instance->Destroy();
    return true;
}

size_t Assets::UnloadUnused() {
    size_t forgotten = 0;
    // An entry whose weak reference no longer yields an object is dropped; assets still held keep
    // theirs and stay shared.
    for (auto& [type, assets] : _loaded)
        forgotten += std::erase_if(assets, [](const auto& entry) { return !Ref<Object>(entry.second); });
    std::erase(_instances, nullptr);
    return forgotten;
}

size_t Assets::UnusedCount() const {
    size_t unused = 0;
    for (const auto& [type, assets] : _loaded)
        unused += std::ranges::count_if(assets, [](const auto& entry) { return !Ref<Object>(entry.second); });
    return unused;
}

} // namespace Engine
