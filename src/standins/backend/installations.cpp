/*
 * Makes an id when the stored settings hold none or an empty one, and otherwise returns the stored
 * one unchanged.
 */
#include "standins/backend/installations.h"

#include "engine/host/stored_settings.h"
#include "runtime/values/guid.h"

namespace TansyBrook {

Task<std::string> Installations::GetIdAsync() {
    StoredSettings& settings = StoredSettings::Current();
    std::string id = settings.GetString(IdKey);
    if (id.empty()) {
        id = Guid::NewGuid().ToString();
        settings.SetString(IdKey, id);
    }
    co_return id;
}

} // namespace TansyBrook
