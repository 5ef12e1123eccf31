// An asset class says once, in its .cpp, which files it is made from and how:
//
//     ASSET_LOADER(Clip, {.Folder = "Clips/", .Extensions = {".json"}, .Load = [](const AssetSource& source) {
//         return New<Clip>(Json::Parse(source.Bytes()));
//     }});
#pragma once

#include "engine/assets/content_catalogue.h"
#include "runtime/objects/object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Assets;
class SpriteAtlas;

/// What a loader is given: the asset's location and the means to read it.
class AssetSource : public AssetLocation {
public:
    AssetSource(const AssetLocation& location, Assets& assets, std::optional<std::string> bytes)
        : AssetLocation(location), _assets(assets), _bytes(std::move(bytes)) {}

    /// The contents of the asset's own file.
    const std::string& Bytes() const;
    /// The contents of another file of the content, such as a page of an atlas.
    std::string ReadFile(std::string_view file) const;
    /// At most the first `limit` bytes of another file of the content.
    std::string ReadFileStart(std::string_view file, size_t limit) const;
    /// Reads a file of the content each time it is called, for an asset that lets its bytes go while it is loaded.
    std::function<std::string()> Reader(std::string_view file) const;
    /// The atlas that holds this sprite.
    template <class T = SpriteAtlas>
    Ref<T> Atlas() const {
        return RequestAtlas().As<T>();
    }

private:
    Ref<Object> RequestAtlas() const;

    Assets& _assets;
    mutable std::optional<std::string> _bytes;
};

struct AssetLoader {
    static bool Register(TypeId type, AssetLoader loader);
    /// Throws when the class has no loader.
    static const AssetLoader& Of(TypeId type);
    /// In the order of their classes' names.
    static std::vector<std::pair<TypeId, AssetLoader>> All();

    bool Accepts(const AssetLocation& location) const;

    /// Where the class's files are, such as "Clips/"; empty for anywhere. A key may leave this folder out. A folder
    /// inside a named one that another class names is that class's alone.
    std::string Folder;
    /// Empty for any file.
    std::vector<std::string> Extensions;
    /// Runs on the main thread and reports a malformed file by throwing.
    std::function<Ref<Object>(const AssetSource&)> Load;
    /// Optional, for the content check: the faults of a loaded asset that loading does not look for.
    std::function<std::vector<std::string>(const Ref<Object>&)> Check;
};

} // namespace Engine

#define ASSET_LOADER(Class, ...)                                                                                       \
    [[maybe_unused]] static const bool loaderOf##Class =                                                               \
        ::Engine::AssetLoader::Register(::Engine::TypeId::Of<Class>(), __VA_ARGS__)
