/*
 * Describes the fields of a room and finds one of its decors by id.
 */
#include "defs/rooms/room_def.h"

#include "defs/definition.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RoomDef) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Prefab);
    FIELD(Decors);
}

Ref<DecorDef> RoomDef::GetDecor(const std::string& id) const {
    return FindById(Decors, id);
}

} // namespace TansyBrook
