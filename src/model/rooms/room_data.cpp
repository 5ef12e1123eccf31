/*
 * Saves and restores a room's decoration records, and counts its stars from the slots that name
 * the room as their location.
 */
#include "model/rooms/room_data.h"

#include "model/rooms/slots_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RoomSave) {
    FIELD(Decors);
}

DESCRIBE(RoomData, Context) {
    PROPERTY(Def);
}

void RoomData::Restore(const RoomSave& save) {
    Decors.Clear();
    for (const DecorData& decor : save.Decors)
        Decors.Add(decor.Id, decor);
}

RoomStars RoomData::CalculateStarsData(const SlotsData& slots) const {
    RoomStars stars;
    for (const Ref<SlotData>& slot : slots.GetSlotsFromLocation(Def->Id)) {
        ++stars.Total;
        // A slot showing its default item raises Total but not Installed.
        stars.Installed += slot->CheckItemInstalled() ? 1 : 0;
    }
    return stars;
}

} // namespace TansyBrook
