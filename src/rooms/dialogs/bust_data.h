// What the busts of cutscenes are made of: sets of named portraits, backgrounds and bubbles kept as data assets of
// the content (Busts/), and the selection of one entry of one set that a bust clip makes.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "runtime/objects/object.h"

namespace Engine {
class Template;
}

namespace TansyBrook {

/// A template of the content by key, loaded on first use and held until released.
struct BustAssetReference {
    /// Loads it when it is not loaded yet; none for an empty key or a template that fails to load (logged).
    Ref<Template> Load();
    /// Gives up the load, when there is one.
    void Release();
    bool IsLoaded() const { return Handle.IsValid(); }

    std::string Key;
    AssetHandle<Template> Handle;
};

struct BustData {
    std::string Name;
    BustAssetReference Asset;
};

/// A named set of entries; as an asset, a JSON file in Busts/ of the form {"Data": [{"Name": ..., "Asset": ...}]}.
class BustBaseDataAsset : public virtual Object {
public:
    /// The key the set was loaded under, such as "Busts/Hedgehog".
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::vector<std::string> GetNames() const;
    /// -1 when there is none.
    int GetIndexByName(std::string_view name) const;
    /// Empty out of range.
    std::string GetNameByIndex(int index) const;
    /// The first entry of that name; none when there is none.
    BustAssetReference* GetByName(std::string_view name);
    void ReleaseAssets();

    std::vector<BustData> Data;

private:
    std::string _name;
};

/// Character portraits.
class BustDataAsset final : public BustBaseDataAsset {
public:
    /// The names of the dialog tracks whose lines these portraits go with, which are the reference ids of the
    /// characters who say them: a line's speaker has their bust in view as they speak (bust_staging.h).
    std::vector<std::string> Speakers;
};
/// Panels behind the portraits.
class BustBackgroundDataAsset final : public BustBaseDataAsset {};
/// Speech-bubble frames over the portraits.
class BustBubbleDataAsset final : public BustBaseDataAsset {};

/// One entry of one set.
template <class T>
struct BustBaseDataWrapper {
    /// The set's name; empty without a set.
    std::string Name() const { return DataAsset ? DataAsset->Name() : std::string(); }
    /// None without a set or without such an entry.
    BustAssetReference* GetSelectedAsset() const { return DataAsset ? DataAsset->GetByName(Selected) : nullptr; }
    void ReleaseAssets() const {
        if (DataAsset)
            DataAsset->ReleaseAssets();
    }

    Ref<T> DataAsset;
    std::string Selected;
};

struct BustDataWrapper : BustBaseDataWrapper<BustDataAsset> {};
struct BustBackgroundDataWrapper : BustBaseDataWrapper<BustBackgroundDataAsset> {};
struct BustBubbleDataWrapper : BustBaseDataWrapper<BustBubbleDataAsset> {};

} // namespace TansyBrook
