/*
 * Turns values into JSON text and back by giving the shared writer and reader different options
 * for two kinds of records. The converter also reads through InterfaceReading, which takes the
 * concrete class from "$Type" wherever the declared type counts as an interface; for other types
 * the reader's own rules hold.
 */
#include "persistence/serializers/json_text_serializer.h"

#include <cctype>

#include <fmt/format.h>

#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

/// Only the naming convention tells an interface from any other abstract class.
bool IsInterface(const TypeInfo& type) {
    // "IShape" passes if it is abstract, "Item" doesn't, as its second letter is small. The size
    // check keeps Name[1] within the name.
    return type.IsAbstract && type.Name.size() > 1 && type.Name[0] == 'I' && std::isupper(type.Name[1]);
}

class InterfaceReading : public JsonReading {
public:
    InterfaceReading() : JsonReading({.IgnoreCase = true}) {}

private:
    const TypeInfo& ResolveKind(const Json& json, const TypeInfo& declared) override {
        if (!IsInterface(declared))
            return JsonReading::ResolveKind(json, declared);
        const Json* name = json.Find("$Type");
        if (!name)
            throw JsonError(
                fmt::format("Can't deserialize class of interface {} without $Type property", declared.Name));
        const TypeInfo* kind = Registry::Get().FindType(name->AsText());
        // The named class must be concrete and derive from the declared interface; otherwise it is
        // reported as not found.
        if (!kind || kind->IsAbstract || !kind->DerivesFrom(declared.Id))
            throw JsonError(fmt::format("Type with typeName={} not found", name->AsText()));
        return *kind;
    }
};

} // namespace

std::string EngineJsonTextSerializer::Write(Place value, bool compact) const {
    return JsonWriting().Write(value).Dump(compact);
}

void EngineJsonTextSerializer::Read(std::string_view json, Place value) const {
    JsonReading().Read(Json::Parse(json), value);
}

std::string ConverterJsonTextSerializer::Write(Place value, bool compact) const {
    return JsonWriting({.SkipNulls = true}).Write(value).Dump(compact);
}

void ConverterJsonTextSerializer::Read(std::string_view json, Place value) const {
    InterfaceReading().Read(Json::Parse(json), value);
}

} // namespace TansyBrook
