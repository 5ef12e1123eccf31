/*
 * Wraps a content file's name and unchanged bytes in a TextAsset, and registers that loader.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/asset_loader.h"

namespace Engine {

namespace {

Ref<Object> LoadText(const AssetSource& source) {
    return New<TextAsset>(source.Name(), source.Bytes());
}

} // namespace

ASSET_LOADER(TextAsset, {.Load = LoadText});

} // namespace Engine
