#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/assets/content_catalogue.h"

#include <unordered_map>

namespace Engine {

class SceneObject;
class SpriteAtlas;

/// Loads the content by key and by label, through the loader of each asset class (see asset_loader.h). Everyone who
/// asks for an asset gets the same object, and it stays loaded for as long as a Ref or a handle holds it.
class Assets : public virtual Object {
public:
    /// The running game's, for code that cannot inject it.
    static Assets& Current();

    /// Throws an AssetError that names the asset when it is missing or malformed.
    template <class T>
    Ref<T> Load(std::string_view key) {
        return Load(TypeId::Of<T>(), key).template As<T>();
    }
    /// Empty when there is no such asset; a malformed one still throws.
    template <class T>
    Ref<T> TryLoad(std::string_view key) {
        return Exists<T>(key) ? Load<T>(key) : nullptr;
    }
    template <class T>
    bool Exists(std::string_view key) const {
        return Locate(TypeId::Of<T>(), key).has_value();
    }
    /// Reads the file on another thread. The handle is done at once when the asset is loaded already or does not
    /// exist; in a stepped game it is otherwise done by the next frame.
    template <class T>
    AssetHandle<T> LoadAsync(std::string_view key) {
        return AssetHandle<T>(StartLoad(TypeId::Of<T>(), key, true));
    }
    /// A handle that is done, with the asset or with its failure.
    template <class T>
    AssetHandle<T> LoadNow(std::string_view key) {
        return AssetHandle<T>(StartLoad(TypeId::Of<T>(), key, false));
    }

    /// Every T with that label (a file's label is its folder), in the order of their keys.
    template <class T>
    std::vector<Ref<T>> LoadAll(std::string_view label) {
        std::vector<Ref<T>> assets;
        for (const std::string& key : KeysWithLabel(TypeId::Of<T>(), label))
            assets.push_back(Load<T>(key));
        return assets;
    }
    template <class T>
    Task<std::vector<Ref<T>>> LoadAllAsync(std::string label) {
        const std::vector<AssetHandle<T>> handles = StartLoadAll<T>(label);
        std::vector<Ref<T>> assets;
        assets.reserve(handles.size());
        for (const AssetHandle<T>& handle : handles)
            assets.push_back(co_await handle.GetTask());
        co_return assets;
    }
    /// Starts reading every T with that label on other threads, each handle as LoadAsync gives it.
    template <class T>
    std::vector<AssetHandle<T>> StartLoadAll(std::string_view label) {
        std::vector<AssetHandle<T>> handles;
        for (Ref<AssetOperation>& operation : StartLoads(TypeId::Of<T>(), label))
            handles.emplace_back(std::move(operation));
        return handles;
    }

    /// Where the assets of any class with that key are or, when there are none, those with that label.
    std::vector<AssetLocation> Locations(std::string_view keyOrLabel) const;
    std::optional<AssetLocation> Locate(TypeId type, std::string_view key) const;
    Ref<Object> Load(TypeId type, std::string_view key);
    Ref<AssetOperation> StartLoad(TypeId type, std::string_view key, bool inBackground);
    /// The keys of all files that the loader of that class takes.
    std::vector<std::string> Keys(TypeId type) const;

    /// Makes the objects of a template, whose components are made in `container`, by default the parent's.
    Ref<SceneObject> Instantiate(std::string_view key, Ref<SceneObject> parent = {}, Ref<Container> container = {});
    /// Destroys an object that Instantiate made; false, doing nothing, for any other.
    bool ReleaseInstance(const Ref<SceneObject>& instance);
    /// Forgets the assets that nothing holds any more, so that the next load makes them anew. Gives how many it forgot.
    size_t UnloadUnused();
    /// How many of the loaded assets nothing holds any more, which UnloadUnused would forget.
    size_t UnusedCount() const;

    using AtlasCallback = Callback<void(Ref<SpriteAtlas>)>;
    /// Raised with an atlas's name when a sprite needs it and it is not loaded. Unless a subscriber hands one over at
    /// once, the atlas is loaded from the content, so that no sprite is ever drawn blank.
    Event<std::string, AtlasCallback> OnAtlasRequested;

private:
    friend class AssetSource;

    void Setup() override;
    /// Lists the files laid over the baked content, which may come while the game runs. True when there were new ones.
    bool ScanOverlays() const;
    AssetLocation Require(TypeId type, std::string_view key) const;
    std::vector<std::string> KeysWithLabel(TypeId type, std::string_view label) const;
    Ref<Object> Make(TypeId type, const AssetLocation& location, std::optional<std::string> bytes);
    std::vector<Ref<AssetOperation>> StartLoads(TypeId type, std::string_view label);
    Task<> ReadAhead(std::string file, Ref<AssetOperation> operation);
    Ref<Object> RequestAtlas(const std::string& key);

    mutable ContentCatalogue _catalogue;
    mutable std::set<std::string> _overlayFiles;
    std::unordered_map<TypeId, std::unordered_map<std::string, Weak<Object>>> _loaded;
    /// The assets whose loaders are running, to tell a cycle.
    std::vector<std::pair<TypeId, std::string>> _beingMade;
    std::vector<Weak<SceneObject>> _instances;
};

/// For a description's CONVERTER: lets templates and definitions give an asset of class T by its key.
template <class T>
Ref<T> AssetFromKey(const Json& key) {
    return key.AsText().empty() ? nullptr : Assets::Current().Load<T>(key.AsText());
}

} // namespace Engine
