#pragma once

#include "engine/render/texture.h"

namespace TansyBrook {

namespace RenderTextureUtils {

/// A copy in main memory of what has been drawn into a render texture.
Ref<Texture> ToTexture2D(Texture& source, bool repeat, TextureFilter filter);

} // namespace RenderTextureUtils

/// Bytes in the stored settings, as Base64.
namespace SettingsStoreUtils {

void SetByteArray(std::string_view key, std::string_view bytes);
/// Throws when the stored text is not Base64.
std::optional<std::string> GetByteArray(std::string_view key, std::optional<std::string> defaultValue = {});

} // namespace SettingsStoreUtils
} // namespace TansyBrook
