#pragma once

#include <string_view>
#include <vector>

#include "runtime/types/serializer.h"

namespace TansyBrook {

struct ConfigFile;

/// How definitions are read: names match in any letter case, lists are added to, and an asset that is missing is
/// logged and left empty.
class DefinitionReading : public JsonReading {
public:
    /// The game skips a member that a record does not have; a check of the content wants to hear of it.
    enum class UnknownMembers { Skip, Reject };

    explicit DefinitionReading(UnknownMembers unknown = UnknownMembers::Skip);

    /// Fills the member of `root` that each file is for. An error begins with the file's path.
    void ReadFiles(const std::vector<ConfigFile>& files, Object& root);

private:
    Ref<Object> ReadReference(const Json& json, TypeId declared, const Ref<Object>& existing) override;
    void ReadRecord(const Json& json, Place place) override;
    template <class T>
    bool TryReadValueSource(const Json& json, Place place);
};

/// Reads definitions from JSON text, such as the reward in a picture's file. Both throw a JsonError.
namespace ConfigDeserializer {

template <class T>
void Populate(std::string_view json, T& target) {
    DefinitionReading().Read(Json::Parse(json), PlaceOf(target));
}

template <class T>
T Deserialize(std::string_view json) {
    T value{};
    Populate(json, value);
    return value;
}

} // namespace ConfigDeserializer
} // namespace TansyBrook
