// The heroes' data assets (skins, random skins, item catalogues) are JSON files read into their descriptions.
#pragma once

#include "engine/assets/asset_loader.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

/// Reads the file into a new T by its description; an unknown member is an error.
template <class T>
Ref<Object> LoadDescribedAsset(const AssetSource& source) {
    auto asset = New<T>();
    JsonReading({.RejectUnknown = true}).Populate(Json::Parse(source.Bytes()), Instance::Of(*asset));
    return asset;
}

} // namespace TansyBrook
