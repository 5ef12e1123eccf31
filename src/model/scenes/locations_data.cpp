/*
 * Builds the rooms from the definitions and saves them as a list in the same order, with no room
 * id in the records.
 */
#include "model/scenes/locations_data.h"

#include <algorithm>

#include "defs/game_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LocationsSave) {
    FIELD(Rooms);
}

DESCRIBE(LocationsData, Context) {
    PROPERTY(Rooms);
}

void LocationsData::Initialize() {
    // The rooms are created anew, while scenes hold Refs to the old ones, so the scenes have to be
    // built again after this.
    _rooms.clear();
    for (const Ref<RoomDef>& def : _gameDef->Locations)
        _rooms.push_back(New<RoomData>(def));
}

Ref<RoomData> LocationsData::FindLocationDataById(const std::string& id) const {
    const auto found = std::ranges::find_if(_rooms, [&](const auto& room) { return room->Def->Id == id; });
    return found == _rooms.end() ? nullptr : *found;
}

LocationsSave LocationsData::Save() const {
    LocationsSave save;
    for (const Ref<RoomData>& room : _rooms)
        save.Rooms.push_back(room->Save());
    return save;
}

void LocationsData::Restore(const LocationsSave& save) {
    // With five rooms and three records, rooms 0 to 2 are restored and the other two keep their
    // state.
    for (size_t index = 0; index < std::min(_rooms.size(), save.Rooms.size()); ++index)
        _rooms[index]->Restore(save.Rooms[index]);
}

} // namespace TansyBrook
