/*
 * Registers the three kinds of bust sets with the asset system and answers for their entries. A
 * JSON file is parsed into a set, named after its key and checked for entries without a template;
 * the templates themselves load only when an entry's reference is first asked for. Each reference
 * keeps its own handle, which ReleaseAssets gives back for the whole set.
 */
#include "rooms/dialogs/bust_data.h"

#include "core/logging/log.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

template <class T>
Ref<Object> LoadSet(const AssetSource& source) {
    auto set = New<T>();
    JsonReading({.RejectUnknown = true}).Populate(Json::Parse(source.Bytes()), Instance::Of(*set));
    // Only the part after the last slash becomes the name: "Busts/Hedgehog" has its slash at 5 and
    // gives "Hedgehog". BustsWindow keeps its busts by this name, so two portrait sets that end
    // alike would share one place there.
    const size_t slash = source.Key.rfind('/');
    set->SetName(slash == std::string::npos ? source.Key : source.Key.substr(slash + 1));
    return set;
}

// Asks only whether the templates exist, without loading them, and gathers one message for each
// entry at fault instead of stopping at the first.
std::vector<std::string> CheckSet(const Ref<Object>& asset) {
    std::vector<std::string> faults;
    const Ref<BustBaseDataAsset> set = asset.As<BustBaseDataAsset>();
    for (const BustData& entry : set->Data)
        if (!Assets::Current().Exists<Template>(entry.Asset.Key))
            faults.push_back(fmt::format("the bust set '{}' has an entry '{}' of no template '{}'", set->Name(),
                                         entry.Name, entry.Asset.Key));
    return faults;
}

} // namespace

ASSET_LOADER(BustDataAsset, {.Folder = "Busts/Portraits/",
                             .Extensions = {".json"},
                             .Load = LoadSet<BustDataAsset>,
                             .Check = CheckSet});
ASSET_LOADER(BustBackgroundDataAsset, {.Folder = "Busts/Backgrounds/",
                                       .Extensions = {".json"},
                                       .Load = LoadSet<BustBackgroundDataAsset>,
                                       .Check = CheckSet});
ASSET_LOADER(BustBubbleDataAsset, {.Folder = "Busts/Bubbles/",
                                   .Extensions = {".json"},
                                   .Load = LoadSet<BustBubbleDataAsset>,
                                   .Check = CheckSet});

DESCRIBE(BustAssetReference) {
    // In JSON a reference is written as the bare key; the handle starts empty, so reading a set
    // loads no template.
    CONVERTER([](const Json& key) { return BustAssetReference{.Key = key.AsText()}; });
    FIELD(Key);
}

DESCRIBE(BustData) {
    FIELD(Name);
    FIELD(Asset);
}

DESCRIBE(BustBaseDataAsset) {
    ABSTRACT();
    FIELD(Data);
}

DESCRIBE(BustDataAsset, BustBaseDataAsset) {
    CONVERTER(AssetFromKey<BustDataAsset>);
    FIELD(Speakers);
}

DESCRIBE(BustBackgroundDataAsset, BustBaseDataAsset) {
    CONVERTER(AssetFromKey<BustBackgroundDataAsset>);
}

DESCRIBE(BustBubbleDataAsset, BustBaseDataAsset) {
    CONVERTER(AssetFromKey<BustBubbleDataAsset>);
}

DESCRIBE(BustDataWrapper) {
    FIELD(DataAsset);
    FIELD(Selected);
}

DESCRIBE(BustBackgroundDataWrapper) {
    FIELD(DataAsset);
    FIELD(Selected);
}

DESCRIBE(BustBubbleDataWrapper) {
    FIELD(DataAsset);
    FIELD(Selected);
}

Ref<Template> BustAssetReference::Load() {
    if (Key.empty())
        return nullptr;
    if (!Handle.IsValid())
        Handle = Assets::Current().LoadNow<Template>(Key);
    // A failed handle is dropped, not kept, so IsLoaded stays false and the next call tries the
    // load again.
    if (Handle.Error()) {
        Log::Error(fmt::format("Failed to load the bust asset '{}'", Key));
        Release();
        return nullptr;
    }
    return Handle.Result();
}

void BustAssetReference::Release() {
    Handle.Release();
    Handle = {};
}

std::vector<std::string> BustBaseDataAsset::GetNames() const {
    std::vector<std::string> names;
    for (const BustData& entry : Data)
        names.push_back(entry.Name);
    return names;
}

// The match is exact, and the first of several entries with the same name wins.
int BustBaseDataAsset::GetIndexByName(std::string_view name) const {
    for (size_t index = 0; index < Data.size(); ++index)
        if (Data[index].Name == name)
            return static_cast<int>(index);
    return -1;
}

std::string BustBaseDataAsset::GetNameByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(Data.size()) ? Data[index].Name : std::string();
}

BustAssetReference* BustBaseDataAsset::GetByName(std::string_view name) {
    const int index = GetIndexByName(name);
    // The pointer goes into Data and holds only until that vector grows or is replaced.
    return index < 0 ? nullptr : &Data[index].Asset;
}

void BustBaseDataAsset::ReleaseAssets() {
    for (BustData& entry : Data)
        if (entry.Asset.IsLoaded())
            entry.Asset.Release();
}

} // namespace TansyBrook
