/*
 * Reads settings out of a Json object and puts the member's path before any complaint. Each read
 * goes through Find, which notes the name in `_asked`, and Read turns what the reader throws into
 * a JsonError with the full name. RefuseOthers compares the object with `_asked`, so it belongs
 * after the last read.
 */
#include "runtime/data/json_settings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

// Only a pointer is kept, so `config` must outlive this object.
JsonSettings::JsonSettings(const Json& config) : _object(&config) {
    if (!config.IsObject())
        throw JsonError(fmt::format("expected an object of settings, found {}", config.KindName()));
}

JsonSettings::JsonSettings(const Json& config, std::string_view name) : _path(name) {
    // The temporary checks that `config` is an object and treats null as absent. The pointer it
    // returns leads into `config`, so it outlives the temporary.
    const Json* object = JsonSettings(config).Find(name);
    if (object && !object->IsObject())
        throw JsonError(fmt::format("{}: expected an object, found {}", name, object->KindName()));
    _object = object;
}

std::string JsonSettings::Name(std::string_view member) const {
    return _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
}

void JsonSettings::Refuse(std::string_view member, std::string_view message) const {
    throw JsonError(fmt::format("{}: {}", Name(member), message));
}

void JsonSettings::RefuseWithin(std::string_view member, const std::string& path, std::string_view message) const {
    if (path.empty())
        Refuse(member, message);
    // A path that starts with an index needs no dot: "Stores" and "[2].Name" give
    // "Stores[2].Name", while "Store" and "Name" give "Store.Name".
    Refuse(fmt::format("{}{}{}", member, path.starts_with('[') ? "" : ".", path), message);
}

const Json* JsonSettings::Find(std::string_view member) {
    // Noted even when the member is absent or null, so RefuseOthers accepts a null member that was
    // asked for.
    _asked.emplace_back(member);
    const Json* value = _object ? _object->Find(member) : nullptr;
    return value && !value->IsNull() ? value : nullptr;
}

std::optional<int64_t> JsonSettings::WholeNumber(std::string_view member, int64_t least, int64_t most) {
    std::optional<int64_t> number;
    Read(member, [&](const Json& value) {
        // A whole number written with a fraction, such as 2.0, counts; 1e18 counts too, and is judged by its size.
        const bool isWhole =
            value.IsInteger() || (value.IsNumber() && std::trunc(value.AsDouble()) == value.AsDouble());
        // Integers are compared as int64_t, because a double would round large ones. For 1 to 8,
        // both 8 and 2.0 pass, while 9 and 2.5 are refused.
        const bool fits = value.IsInteger() ? value.AsInt64() >= least && value.AsInt64() <= most
                                            : value.IsNumber() && value.AsDouble() >= static_cast<double>(least) &&
                                                  value.AsDouble() <= static_cast<double>(most);
        if (!isWhole || !fits)
            throw JsonError(fmt::format("expected a whole number from {} to {}, found {}", least, most,
                                        value.IsNumber() ? value.Dump() : value.KindName()));
        number = value.AsInt64();
    });
    return number;
}

void JsonSettings::Number(std::string_view member, double& value, double above, double most) {
    Read(member, [&](const Json& json) {
        // The comparisons are negated so that NaN, which fails them both, is refused. `above`
        // itself is refused too, and `most` is accepted.
        if (!json.IsNumber() || !(json.AsDouble() > above) || !(json.AsDouble() <= most))
            throw JsonError(fmt::format("expected a number above {} and at most {}, found {}", above, most,
                                        json.IsNumber() ? json.Dump() : json.KindName()));
        value = json.AsDouble();
    });
}

void JsonSettings::Text(std::string_view member, std::string& value) {
    Read(member, [&](const Json& json) {
        if (json.AsText().empty())
            throw JsonError("expected a text, found an empty one");
        value = json.AsText();
    });
}

// Looks at the direct members only and throws for the first one not asked for, even if it is null.
void JsonSettings::RefuseOthers() const {
    if (!_object)
        return;
    for (const auto& [name, value] : _object->AsObject()) {
        if (std::ranges::find(_asked, name) == _asked.end())
            throw JsonError(fmt::format("{} is no setting", Name(name)));
    }
}

} // namespace Engine
