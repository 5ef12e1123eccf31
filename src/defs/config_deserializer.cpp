/*
 * Fills a root object from parsed config files, one member a file, and adapts the general JSON
 * reader to definitions. ReadFiles starts the walk, and the two overrides step in during it: one
 * lets a missing asset pass, the other reads the sources of ValueDefs through this same reader.
 */
#include "defs/config_deserializer.h"

#include "core/logging/log.h"
#include "defs/config_provider.h"
#include "defs/value_def.h"
#include "engine/assets/assets.h"

namespace TansyBrook {

DefinitionReading::DefinitionReading(UnknownMembers unknown)
    : JsonReading({.IgnoreCase = true, .AppendToLists = true, .RejectUnknown = unknown == UnknownMembers::Reject}) {}

void DefinitionReading::ReadFiles(const std::vector<ConfigFile>& files, Object& root) {
    for (const ConfigFile& file : files) {
        try {
            Populate(Json::Object({{file.Member, file.Value}}), Instance::Of(root));
        } catch (const JsonError& error) {
            throw SerializationError(file.Path, error.what());
        }
    }
}

Ref<Object> DefinitionReading::ReadReference(const Json& json, TypeId declared, const Ref<Object>& existing) {
    try {
        return JsonReading::ReadReference(json, declared, existing);
    } catch (const AssetError&) {
        // Only a text address that cannot be located counts as missing; any other asset failure
        // goes on to the caller.
        if (!json.IsText() || Assets::Current().Locate(declared, json.AsText()))
            throw;
        Log::Error("Cant find asset by address " + json.AsText(), LogMessageImportance::Low);
        return nullptr;
    }
}

template <class T>
bool DefinitionReading::TryReadValueSource(const Json& json, Place place) {
    // The type check is what makes the cast below valid. A value that is not a JSON object, such
    // as a bare number, is left to the base reader.
    if (!json.IsObject() || place.Type->Id != TypeId::Of<ValueDef<T>>())
        return false;
    Ref<ValueSource<T>> source;
    Read(json, PlaceOf(source));
    *static_cast<ValueDef<T>*>(place.Address) = source;
    return true;
}

// A ValueDef can read its source by itself, but not with this reader's options.
void DefinitionReading::ReadRecord(const Json& json, Place place) {
    // At most one of the five types can match the place, so the order of the tries does not
    // matter.
    if (!TryReadValueSource<int>(json, place) && !TryReadValueSource<float>(json, place) &&
        !TryReadValueSource<bool>(json, place) && !TryReadValueSource<std::string>(json, place) &&
        !TryReadValueSource<std::vector<std::string>>(json, place))
        JsonReading::ReadRecord(json, place);
}

} // namespace TansyBrook
