#include "runtime/types/serializer.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/text/text.h"

namespace Engine {
namespace {

const Json* FindTypeName(const Json& json) {
    const Json* name = json.Find("$Type");
    return name ? name : json.Find("$type");
}

bool Converts(const TypeInfo& type, const Json& json) {
    return type.Convert && (type.ConvertsObjects || !json.IsObject());
}

/// A map's key is always a JSON text, whatever it stands for.
Json KeyAsValue(const std::string& key, const ValueType& type) {
    return type.Kind == ValueKind::Integer ? Json::Parse(key) : Json(key);
}

} // namespace

template <class Action>
void JsonReading::Within(std::string step, Action action) {
    _path.push_back(std::move(step));
    try {
        action();
    } catch (const SerializationError&) {
        _path.pop_back();
        throw;
    } catch (const std::exception& error) {
        std::string path;
        for (const std::string& part : _path)
            path += (path.empty() || part.empty() || part.starts_with('[') ? "" : ".") + part;
        _path.pop_back();
        throw SerializationError(path, error.what());
    }
    _path.pop_back();
}

void JsonReading::Read(const Json& json, Place place) {
    Within("", [&] { ReadValue(json, place); });
}

void JsonReading::Populate(const Json& json, Instance instance) {
    for (const auto& [name, value] : json.AsObject()) {
        if (name.starts_with('$'))
            continue;
        Within(name, [&] {
            if (const Member* member = FindMember(*instance.Type, name))
                member->Modify(instance.Self, [&](Place place) { ReadValue(value, place); });
            else if (_options.RejectUnknown)
                throw JsonError(fmt::format("{} has no such field", instance.Type->Name));
        });
    }
}

const Member* JsonReading::FindMember(const TypeInfo& type, std::string_view name) const {
    if (const Member* exact = type.FindMember(name); exact && exact->IsSerialized)
        return exact;
    if (!_options.IgnoreCase)
        return nullptr;
    const auto found = std::ranges::find_if(
        type.Members, [&](const Member& member) { return member.IsSerialized && EqualsIgnoreCase(member.Name, name); });
    return found == type.Members.end() ? nullptr : &*found;
}

void JsonReading::ReadValue(const Json& json, Place place) {
    const ValueType& type = *place.Type;
    if (json.IsNull()) {
        Any().StoreIn(place);
        return;
    }
    switch (type.Kind) {
    case ValueKind::Bool: *static_cast<bool*>(place.Address) = json.AsBool(); break;
    case ValueKind::Integer:
    case ValueKind::Enum: ReadInteger(json, place); break;
    case ValueKind::Real: type.SetReal(place.Address, json.AsDouble()); break;
    case ValueKind::Text: *static_cast<std::string*>(place.Address) = json.AsText(); break;
    case ValueKind::Record: ReadRecord(json, place); break;
    case ValueKind::Optional: ReadElement(json, place, nullptr); break;
    case ValueKind::Reference: {
        const Ref<Object> object = ReadReference(json, type.Pointee, type.GetObject(place.Address));
        if (!type.SetObject(place.Address, object))
            throw JsonError(fmt::format("expected {}, found {}", type.Pointee.Name(), object->ClassName()));
        break;
    }
    case ValueKind::List: {
        const Json::Items& items = json.AsArray();
        if (!_options.AppendToLists)
            type.Clear(place.Address);
        for (size_t index = 0; index < items.size(); ++index)
            Within(fmt::format("[{}]", index), [&] { ReadElement(items[index], place, nullptr); });
        break;
    }
    case ValueKind::Map:
        for (const auto& [name, value] : json.AsObject()) {
            Within(name, [&] {
                const Any key = Any::Default(type.KeyType());
                ReadValue(KeyAsValue(name, *type.KeyType()), key.Contents());
                ReadElement(value, place, key.Contents().Address);
            });
        }
        break;
    }
}

void JsonReading::ReadInteger(const Json& json, Place place) {
    const ValueType& type = *place.Type;
    std::optional<int64_t> number;
    if (type.Kind == ValueKind::Enum && json.IsText())
        number = Registry::Get().Enum(type.Id).Parse(json.AsText(), _options.IgnoreCase);
    else
        number = json.AsInt64();
    if (!number || !type.SetInteger(place.Address, *number))
        throw JsonError(fmt::format("{} is not a value of {}", json.Dump(), type.Id.Name()));
}

void JsonReading::ReadRecord(const Json& json, Place place) {
    if (place.Type->FromJson) {
        place.Type->FromJson(place.Address, json);
    } else if (place.Type->Id == TypeId::Of<Json>()) {
        *static_cast<Json*>(place.Address) = json;
    } else if (const Instance record = Instance::Of(place); Converts(*record.Type, json)) {
        record.Type->Convert(json).StoreIn(place);
    } else {
        Populate(json, record);
    }
}

void JsonReading::ReadElement(const Json& json, Place container, const void* key) {
    const Any element = Any::Default(container.Type->ElementType());
    ReadValue(json, element.Contents());
    container.Type->Insert(container.Address, key, element.Contents().Address);
}

Ref<Object> JsonReading::ReadReference(const Json& json, TypeId declared, const Ref<Object>& existing) {
    const TypeInfo& type = Registry::Get().Type(declared);
    if (Converts(type, json))
        return type.Convert(json).AsObject();
    if (!json.IsObject())
        throw JsonError(fmt::format("expected an object, found {}", json.KindName()));
    // Records never share objects, so a reference to another one reads as nothing.
    if (json.Find("$ref"))
        return nullptr;

    const TypeInfo& kind = ResolveKind(json, type);
    if (existing && &kind == &type) {
        Populate(json, Instance::Of(*existing));
        return existing;
    }
    if (!kind.Construct)
        throw JsonError(fmt::format("{} cannot be made without arguments", kind.Name));
    // Made in the container of whoever reads, so that what is read inside a container's scope finds its services.
    Ref<Object> object = kind.Construct(Detail::Construction::Current());
    Populate(json, Instance::Of(*object));
    Detail::Lifetime::FinishSetup(*object);
    return object;
}

const TypeInfo& JsonReading::ResolveKind(const Json& json, const TypeInfo& declared) {
    const Json* member = FindTypeName(json);
    const std::string name = member && member->IsText() ? member->AsText() : "";
    if (IsBlank(name)) {
        if (declared.IsAbstract)
            throw JsonError(fmt::format("Can't deserialize class {} without $Type property.", declared.Name));
        return declared; // NOLINT(bugprone-return-const-ref-from-parameter): registry entries live for the whole run
    }
    const auto& kinds = Registry::Get().ConcreteKindsOf(declared.Id);
    auto kind = std::ranges::find(kinds, name, &TypeInfo::Name);
    if (kind == kinds.end())
        kind = std::ranges::find_if(kinds, [&](const TypeInfo* candidate) { return Contains(candidate->Name, name); });
    if (kind != kinds.end())
        return **kind;
    if (declared.IsAbstract)
        throw JsonError(fmt::format("Type with typeName={} not found.", name));
    return declared; // NOLINT(bugprone-return-const-ref-from-parameter): registry entries live for the whole run
}

Json JsonWriting::Write(Place place) {
    const ValueType& type = *place.Type;
    Json json;
    switch (type.Kind) {
    case ValueKind::Bool: return *static_cast<const bool*>(place.Address);
    case ValueKind::Integer: return type.GetInteger(place.Address);
    case ValueKind::Enum: return _options.EnumsAsNames ? Json(Any(place).ToString()) : type.GetInteger(place.Address);
    case ValueKind::Real:
        return type.Id == TypeId::Of<float>() ? Json(*static_cast<const float*>(place.Address))
                                              : Json(type.GetReal(place.Address));
    case ValueKind::Text: return *static_cast<const std::string*>(place.Address);
    case ValueKind::Reference:
        if (const Ref<Object> object = type.GetObject(place.Address))
            json = WriteReference(object, type.Pointee);
        break;
    case ValueKind::Optional: type.ForEach(place.Address, [&](Place, Place content) { json = Write(content); }); break;
    case ValueKind::List:
        json = Json::Array();
        type.ForEach(place.Address, [&](Place, Place item) { json.Add(Write(item)); });
        break;
    case ValueKind::Map:
        json = Json::Object();
        type.ForEach(place.Address,
                     [&](Place key, Place item) { json.AsObject().emplace_back(Any(key).ToString(), Write(item)); });
        break;
    case ValueKind::Record:
        if (type.ToJson)
            type.ToJson(place.Address, json);
        else if (type.Id == TypeId::Of<Json>())
            json = *static_cast<const Json*>(place.Address);
        else
            json = WriteMembers(Instance::Of(place));
        break;
    }
    return json;
}

Json JsonWriting::WriteMembers(Instance instance) {
    Json::Members members;
    for (const Member& member : instance.Type->Members) {
        if (!member.IsSerialized)
            continue;
        member.Inspect(instance.Self, [&](Place place) {
            Json value = Write(place);
            if (!value.IsNull() || !_options.SkipNulls)
                members.emplace_back(member.Name, std::move(value));
        });
    }
    return Json::Object(std::move(members));
}

Json JsonWriting::WriteReference(const Ref<Object>& object, TypeId declared) {
    const Instance instance = Instance::Of(*object);
    Json json = WriteMembers(instance);
    if (instance.Type->Id != declared)
        json.AsObject().emplace(json.AsObject().begin(), "$Type", instance.Type->Name);
    return json;
}

} // namespace Engine
