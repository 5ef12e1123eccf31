/*
 * Copies a texture's pixels into a new texture, and keeps byte strings in the stored settings as
 * text.
 */
#include "view/engine_utils.h"

#include "engine/host/stored_settings.h"
#include "runtime/text/encoding.h"

namespace TansyBrook {

Ref<Texture> RenderTextureUtils::ToTexture2D(Texture& source, bool repeat, TextureFilter filter) {
    return New<Texture>(source.ReadPixels(), TextureOptions{.Filter = filter, .Repeat = repeat});
}

void SettingsStoreUtils::SetByteArray(std::string_view key, std::string_view bytes) {
    StoredSettings::Current().SetString(key, ToBase64(bytes));
}

std::optional<std::string> SettingsStoreUtils::GetByteArray(std::string_view key,
                                                            std::optional<std::string> defaultValue) {
    const std::optional<std::string> text = StoredSettings::Current().TryGetString(key);
    // The default stands in only for a missing key; an entry stored from empty bytes comes back as
    // empty bytes.
    return text ? FromBase64(*text) : std::move(defaultValue);
}

} // namespace TansyBrook
