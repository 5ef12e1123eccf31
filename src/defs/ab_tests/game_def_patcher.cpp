#include "defs/ab_tests/game_def_patcher.h"

#include <span>

#include "runtime/serializer.h"
#include "runtime/text.h"

namespace TansyBrook {
namespace {

void Override(Place place, std::span<const std::string> path, const Json& json) {
    if (path.empty()) {
        const Any value = Any::Default(place.Type);
        JsonReading({.IgnoreCase = true}).Read(json, value.Contents());
        value.StoreIn(place);
        return;
    }

    const std::string& name = path.front();
    const bool isCollection = place.Type->Kind == ValueKind::List || place.Type->Kind == ValueKind::Map;
    bool found = false;
    try {
        if (!name.empty() && !(isCollection && path.size() == 1)) {
            ModifyAtPath(place, name, [&](Place inner) {
                found = true;
                Override(inner, path.subspan(1), json);
            });
        }
    } catch (const TypeError&) {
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
