#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/json.h"
#include "runtime/types/registry.h"

namespace Engine {

/// JSON that does not fit the described types. The message begins with the path of the member at fault.
class SerializationError : public JsonError {
public:
    SerializationError(const std::string& path, const std::string& reason)
        : JsonError(path.empty() ? reason : path + ": " + reason), _path(path), _reason(reason) {}

    /// "Development.InitializationDuration", "[2]" or "Tokens[0].Name"; empty for the value itself.
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

struct JsonReadOptions {
    /// Falls back to a member whose name differs only in letter case.
    bool IgnoreCase = false;
    /// Adds to a list instead of replacing it.
    bool AppendToLists = false;
    /// Fails on a member that the class does not have, instead of skipping it.
    bool RejectUnknown = false;
};

/// Reads JSON into described types. Objects and records that are already there are filled in place, members that the
/// JSON does not mention keep their values, and null gives the default. Below an abstract class, "$Type" (or "$type")
/// names the kind. Enumerations are read from names or numbers.
class JsonReading {
public:
    explicit JsonReading(JsonReadOptions options = {}) : _options(options) {}
    virtual ~JsonReading() = default;

    void Read(const Json& json, Place place);
    /// Reads the members of a JSON object into an instance.
    void Populate(const Json& json, Instance instance);

protected:
    /// The object that a Ref or Weak to `declared` gets for JSON other than null.
    virtual Ref<Object> ReadReference(const Json& json, TypeId declared, const Ref<Object>& existing);
    /// The class to make for a JSON object that stands where `declared` is expected.
    virtual const TypeInfo& ResolveKind(const Json& json, const TypeInfo& declared);
    /// Reads JSON other than null into a value of a class.
    virtual void ReadRecord(const Json& json, Place place);

private:
    template <class Action>
    void Within(std::string step, Action action);
    void ReadValue(const Json& json, Place place);
    void ReadInteger(const Json& json, Place place);
    void ReadElement(const Json& json, Place container, const void* key);
    const Member* FindMember(const TypeInfo& type, std::string_view name) const;

    JsonReadOptions _options;
    std::vector<std::string> _path;
};

struct JsonWriteOptions {
    bool EnumsAsNames = false;
    /// Leaves out empty references and optionals instead of writing null.
    bool SkipNulls = false;
};

/// Writes described types as JSON, members in the order of their description. An object of another class than the
/// one declared begins with "$Type".
class JsonWriting {
public:
    explicit JsonWriting(JsonWriteOptions options = {}) : _options(options) {}
    virtual ~JsonWriting() = default;

    Json Write(Place place);
    Json WriteMembers(Instance instance);

protected:
    virtual Json WriteReference(const Ref<Object>& object, TypeId declared);

private:
    JsonWriteOptions _options;
};

/// Fills a value, a record or the object behind a Ref.
template <class T>
void PopulateFromJson(const Json& json, T& value, JsonReadOptions options = {}) {
    JsonReading(options).Read(json, PlaceOf(value));
}

template <class T>
T FromJson(const Json& json, JsonReadOptions options = {}) {
    T value{};
    PopulateFromJson(json, value, options);
    return value;
}

template <class T>
Json ToJson(const T& value, JsonWriteOptions options = {}) {
    return JsonWriting(options).Write(PlaceOf(value));
}

} // namespace Engine
