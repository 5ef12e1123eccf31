#pragma once

#include <string>

#include "runtime/types/inject.h"

namespace TansyBrook {

class LocationsData;
class RoomData;

/// Decides which decorations the rooms show. The state is each room's `Decors`; the room's view follows it.
class DecorController final : public virtual Object {
public:
    /// As a story event says, in the last room that defines the decoration. Throws for an id that no room defines.
    void SetDecorVisible(const std::string& decorId, bool isVisible);
    /// Brings every room's decorations up to their conditions.
    void UpdateDecors();
    /// A decoration with conditions is shown exactly while they pass; one without them is shown at first when its
    /// definition says so, and after that keeps what the story made of it.
    void UpdateRoomDecors(RoomData& room);

private:
    Inject<LocationsData> _locations;
};

} // namespace TansyBrook
