#pragma once

#include <string>
#include <vector>

#include "model/rooms/room_data.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

struct LocationsSave {
    std::vector<RoomSave> Rooms;
};

/// Every room, in the order of the definitions. Saves match rooms by position, so a new room is defined last.
class LocationsData : public Context {
public:
    void Initialize();

    const std::vector<Ref<RoomData>>& Rooms() const { return _rooms; }
    /// None for an unknown id.
    Ref<RoomData> FindLocationDataById(const std::string& id) const;

    LocationsSave Save() const;
    void Restore(const LocationsSave& save);

private:
    Inject<GameDef> _gameDef;
    std::vector<Ref<RoomData>> _rooms;
};

} // namespace TansyBrook
