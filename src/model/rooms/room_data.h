#pragma once

#include <string>
#include <vector>

#include "binding/context.h"
#include "core/collections/reactive_collections.h"
#include "defs/rooms/room_def.h"

namespace TansyBrook {

struct RoomSave {
    std::vector<DecorData> Decors;
};

/// The state of one room.
class RoomData : public Context {
public:
    explicit RoomData(Ref<RoomDef> def) : Def(std::move(def)) {}

    RoomSave Save() const { return {Decors.Values()}; }
    /// Throws when an id is repeated.
    void Restore(const RoomSave& save);
    // TODO(rooms/slots): CalculateStarsData

    const Ref<RoomDef> Def;
    /// By id; a decoration is shown while it has a visible record here.
    ReactiveDictionary<std::string, DecorData> Decors;
};

} // namespace TansyBrook
