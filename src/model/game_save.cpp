/*
 * Turns the whole save into one flat JSON object and back, leaving the parts as raw JSON until a
 * caller asks for one as a typed record.
 */
#include "model/game_save.h"

#include <string>

namespace TansyBrook {
namespace {

// Removes the number after reading it, so that Parts holds only the parts and ToJson does not
// write the member twice.
int TakeNumber(GameSave& save, std::string_view member) {
    const int number = save.Get<int>(member);
    save.Parts.Remove(member);
    return number;
}

} // namespace

void GameSave::Read(std::string_view member, Place record) const {
    const Json* json = Parts.Find(member);
    if (!json)
        return;
    try {
        JsonReading().Read(*json, record);
    } catch (const SerializationError& error) {
        throw SerializationError(std::string(member), error.what());
    }
}

Json GameSave::ToJson() const {
    Json::Members members{{"Version", Version}, {"Timestamp", Timestamp}};
    members.insert(members.end(), Parts.AsObject().begin(), Parts.AsObject().end());
    return Json::Object(std::move(members));
}

GameSave GameSave::FromJson(const Json& json) {
    GameSave save{.Parts = Json::Object(json.AsObject())};
    save.Version = TakeNumber(save, "Version");
    save.Timestamp = TakeNumber(save, "Timestamp");
    return save;
}

} // namespace TansyBrook
