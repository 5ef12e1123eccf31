/*
 * Replaces one member deep in a tree of described objects. OverrideValue splits the path and
 * parses the JSON, and Override then calls itself with a Place one level further in for each part.
 * It ends when no part is left, or earlier when a type with its own JSON form takes the last part.
 */
#include "defs/ab_tests/game_def_patcher.h"

#include <span>

#include "runtime/text/text.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

/// A value with a JSON form of its own, such as a remote IntDef, shows its members only in that form.
bool TryOverrideThroughJson(Place place, const std::string& name, const Json& json) {
    Json whole = JsonWriting().Write(place);
    if (!whole.Find(name))
        return false;
    whole.Set(name, json);
    JsonReading().Read(whole, place);
    return true;
}

void Override(Place place, std::span<const std::string> path, const Json& json) {
    if (path.empty()) {
        // The JSON is read into a fresh default value and stored only after that succeeds, so a
        // failed read leaves the place as it was.
        const Any value = Any::Default(place.Type);
        JsonReading({.IgnoreCase = true}).Read(json, value.Contents());
        value.StoreIn(place);
        return;
    }

    const std::string& name = path.front();
    if (place.Type->FromJson && path.size() == 1 && TryOverrideThroughJson(place, name, json))
        return;
    const bool isCollection = place.Type->Kind == ValueKind::List || place.Type->Kind == ValueKind::Map;
    bool found = false;
    try {
        // A list index or map key as the last part is turned away here and ends in the error
        // below.
        if (!name.empty() && !(isCollection && path.size() == 1)) {
            ModifyAtPath(place, name, [&](Place inner) {
                found = true;
                Override(inner, path.subspan(1), json);
            });
        }
    } catch (const TypeError&) {
        // Once the member was found, the error comes from deeper in the path and keeps its own
        // text.
        if (found)
            throw;
    }
    if (!found)
        throw TypeError("Member " + name + " not found");
}

} // namespace

void GameDefPatcher::OverrideValue(std::string_view path, std::string_view json) const {
    try {
        Override(PlaceOf(_root), Split(path, '.'), Json::Parse(json));
    } catch (const JsonError& error) {
        throw SerializationError(std::string(path), error.what());
    }
}

} // namespace TansyBrook
