#pragma once

#include <string>

#include "engine/assets/content_store.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

/// Reads Settings/<name>.json: tuning that ships with the program and, unlike the definitions, is there before they
/// load and is never overridden. An error names the file.
template <class T>
T ReadSettingsFile(const std::string& name) {
    const std::string key = "Settings/" + name + ".json";
    try {
        return FromJson<T>(Json::Parse(ContentStore::Current().Read(key)), {.RejectUnknown = true});
    } catch (const JsonError& error) {
        throw SerializationError(key, error.what());
    }
}

} // namespace TansyBrook
