#pragma once

#include "runtime/data/json.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where one asset lives.
struct AssetLocation {
    /// What the game asks for: the file's key without its extension and without "Templates/", or a sprite's name.
    std::string Key;
    /// The file's key in the content store.
    std::string File;
    /// The key of the atlas that holds this sprite; empty for an asset with a file of its own.
    std::string Container;
    std::vector<std::string> Labels;
    int64_t Size = 0;
    /// Always ships with the program, where other content may be delivered in bundles.
    bool BuiltIn = false;

    /// The last step of the key.
    std::string Name() const { return Key.substr(Key.rfind('/') + 1); }
    bool operator==(const AssetLocation&) const = default;
};

/// The list of all assets by key and by label, which the baker writes beside them.
class ContentCatalogue {
public:
    static constexpr std::string_view FileKey = "catalogue.json";
    static constexpr std::string_view AtlasExtension = ".atlas";

    static ContentCatalogue FromJson(const Json& json);
    Json ToJson() const;

    /// Lists a file under its key, labelled with its folder. A file that is listed already is left alone.
    void AddFile(const std::string& file, int64_t size);
    /// Lists the sprites of an atlas file, in place of those listed for it before.
    void AddSprites(const std::string& file, const Json& atlas);
    bool HasFile(const std::string& file) const { return _files.contains(file); }

    /// Assets of different kinds may share a key. "Atlas/Common[Icons/Star]" asks for a sprite of that atlas alone.
    std::vector<AssetLocation> WithKey(std::string_view key) const;
    /// In the order of their keys.
    std::vector<AssetLocation> WithLabel(std::string_view label) const;
    /// Every asset that has a file of its own, in the order of their keys.
    std::vector<AssetLocation> Files() const;

private:
    void Add(AssetLocation location);

    std::multimap<std::string, AssetLocation, std::less<>> _locations;
    std::set<std::string> _files;
};

} // namespace Engine
