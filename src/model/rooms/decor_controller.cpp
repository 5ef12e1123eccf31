/*
 * Works out which decorations have a record in a room's `Decors`, either from their conditions or
 * from an explicit request.
 */
#include "model/rooms/decor_controller.h"

#include <stdexcept>

#include "model/scenes/locations_data.h"

namespace TansyBrook {

void DecorController::SetDecorVisible(const std::string& decorId, bool isVisible) {
    Ref<RoomData> owner;
    for (const Ref<RoomData>& room : _locations->Rooms()) {
        if (room->Def->GetDecor(decorId))
            owner = room;
    }
    if (!owner)
        throw std::invalid_argument("Нет декора с Id=" + decorId);
    owner->Decors.Set(decorId, {decorId, isVisible});
}

void DecorController::UpdateDecors() {
    for (const Ref<RoomData>& room : _locations->Rooms())
        UpdateRoomDecors(*room);
}

void DecorController::UpdateRoomDecors(RoomData& room) {
    for (const Ref<DecorDef>& decor : room.Def->Decors) {
        if (decor->Restriction.empty()) {
            // A record blocks the default even when it is a hidden one, so a decoration hidden
            // through SetDecorVisible is not shown again by the next update.
            if (decor->DefaultVisibility && !room.Decors.ContainsKey(decor->Id))
                room.Decors.Set(decor->Id, {decor->Id, true});
        } else if (RestrictionDefUtils::IsPasses(decor->Restriction)) {
            room.Decors.Set(decor->Id, {decor->Id, true});
        } else {
            // For a decoration with conditions, whatever SetDecorVisible wrote lasts only until
            // the next update.
            room.Decors.Remove(decor->Id);
        }
    }
}

} // namespace TansyBrook
