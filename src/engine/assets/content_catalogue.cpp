/*
 * Derives keys and labels from file paths, and answers lookups by either. Entries sit in a
 * multimap sorted by key, where a file and a sprite may share one, while `_files` records the
 * files already listed. AddFile, AddSprites and FromJson all insert through Add, which keeps the
 * two in step. ToJson writes what FromJson reads.
 */
#include "engine/assets/content_catalogue.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view TemplatesFolder = "Templates/";
// The closing slash keeps a folder such as "Defs2/" from matching.
constexpr std::string_view BuiltInFolders[] = {"Defs/", "Shaders/", "Styles/", "Localization/Default/",
                                               "Localization/AddressablessFallback/"};

// "Templates/Menu/Shop.json" becomes "Menu/Shop". Searching for the last dot or slash together
// means that a dot counts only in the last step: "Icons/v1.2/Star" ends its search at the slash
// and stays whole.
std::string KeyOf(std::string_view file) {
    if (file.starts_with(TemplatesFolder))
        file.remove_prefix(TemplatesFolder.size());
    const size_t last = file.find_last_of("./");
    return std::string(last != file.npos && file[last] == '.' ? file.substr(0, last) : file);
}

} // namespace

ContentCatalogue ContentCatalogue::FromJson(const Json& json) {
    ContentCatalogue catalogue;
    for (const Json& entry : json.AsArray()) {
        AssetLocation location{.Key = entry.At("Key").AsText(), .File = entry.At("File").AsText()};
        // ToJson leaves out values that equal the defaults, so a missing entry here means the
        // default.
        if (const Json* container = entry.Find("Container"))
            location.Container = container->AsText();
        if (const Json* labels = entry.Find("Labels"))
            for (const Json& label : labels->AsArray())
                location.Labels.push_back(label.AsText());
        if (const Json* size = entry.Find("Size"))
            location.Size = size->AsInt64();
        if (const Json* builtIn = entry.Find("BuiltIn"))
            location.BuiltIn = builtIn->AsBool();
        catalogue.Add(std::move(location));
    }
    return catalogue;
}

Json ContentCatalogue::ToJson() const {
    Json json = Json::Array();
    for (const auto& [key, location] : _locations) {
        Json& entry = json.Add(Json::Object({{"Key", key}, {"File", location.File}}));
        if (!location.Container.empty())
            entry.Set("Container", location.Container);
        if (!location.Labels.empty())
            entry.Set("Labels", Json::Array({location.Labels.begin(), location.Labels.end()}));
        if (location.Size != 0)
            entry.Set("Size", location.Size);
        if (location.BuiltIn)
            entry.Set("BuiltIn", true);
    }
    return json;
}

void ContentCatalogue::AddFile(const std::string& file, int64_t size) {
    if (HasFile(file))
        return;
    AssetLocation location{.Key = KeyOf(file), .File = file, .Size = size};
    // The label comes from the full path, so "Templates/Menu/Shop.json" is labelled
    // "Templates/Menu" although its key lacks the prefix. A file outside any folder gets no label.
    if (const size_t slash = file.rfind('/'); slash != file.npos)
        location.Labels.push_back(file.substr(0, slash));
    location.BuiltIn = std::ranges::any_of(BuiltInFolders, [&](auto folder) { return file.starts_with(folder); });
    Add(std::move(location));
}

// Call AddFile for the atlas first: Add records the file for each sprite, after which AddFile
// would take the atlas as listed and skip it. The atlas's own entry has no container, so it
// survives the removal of the old sprites.
void ContentCatalogue::AddSprites(const std::string& file, const Json& atlas) {
    const std::string container = KeyOf(file);
    std::erase_if(_locations, [&](const auto& entry) { return entry.second.Container == container; });
    for (const auto& [name, sprite] : atlas.At("Sprites").AsObject())
        Add({.Key = name, .File = file, .Container = container});
}

std::vector<AssetLocation> ContentCatalogue::WithKey(std::string_view key) const {
    std::vector<AssetLocation> found;
    for (auto [entry, end] = _locations.equal_range(key); entry != end; ++entry)
        found.push_back(entry->second);
    // For "Atlas/Common[Icons/Star]" the bracket is at 12 and the length is 24, so the 10
    // characters from 13 on, "Icons/Star", are looked up. Sprites of other containers are then
    // dropped.
    if (const size_t open = key.find('['); open != key.npos && key.ends_with(']')) {
        found = WithKey(key.substr(open + 1, key.size() - open - 2));
        std::erase_if(found, [&](const AssetLocation& sprite) { return sprite.Container != key.substr(0, open); });
    }
    return found;
}

std::vector<AssetLocation> ContentCatalogue::WithLabel(std::string_view label) const {
    std::vector<AssetLocation> found;
    for (const auto& [key, location] : _locations)
        if (std::ranges::find(location.Labels, label) != location.Labels.end())
            found.push_back(location);
    return found;
}

std::vector<AssetLocation> ContentCatalogue::Files() const {
    std::vector<AssetLocation> found;
    for (const auto& [key, location] : _locations)
        if (location.Container.empty())
            found.push_back(location);
    return found;
}

void ContentCatalogue::Add(AssetLocation location) {
    _files.insert(location.File);
    // A copy, because the stored location must keep its own Key for Name and for comparisons.
    std::string key = location.Key;
    _locations.emplace(std::move(key), std::move(location));
}

} // namespace Engine
