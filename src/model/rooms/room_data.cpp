#include "model/rooms/room_data.h"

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

} // namespace TansyBrook
