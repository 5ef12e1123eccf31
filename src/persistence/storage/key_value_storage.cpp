/*
 * Passes integers and texts through to the settings store, and builds the reading of booleans on
 * top of the integers.
 */
#include "persistence/storage/key_value_storage.h"

#include "engine/host/stored_settings.h"

namespace TansyBrook {

std::optional<bool> IKeyValueStorage::GetBool(std::string_view key) const {
    const std::optional<int> stored = GetInt(key);
    // A stored 1 reads as true, 0 or a negative number as false, and a missing key stays without a
    // value instead of becoming false.
    return stored ? std::optional(*stored > 0) : std::nullopt;
}

void SettingsStoreKeyValueStorage::SetInt(std::string_view key, int value) {
    _settings->SetInt(key, value);
}

std::optional<int> SettingsStoreKeyValueStorage::GetInt(std::string_view key) const {
    return _settings->TryGetInt(key);
}

void SettingsStoreKeyValueStorage::SetString(std::string_view key, std::string_view value) {
    _settings->SetString(key, value);
}

std::optional<std::string> SettingsStoreKeyValueStorage::GetString(std::string_view key) const {
    return _settings->TryGetString(key);
}

} // namespace TansyBrook
