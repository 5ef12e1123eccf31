#pragma once

#include <string>
#include <vector>

#include "binding/context.h"
#include "core/collections/reactive_collections.h"
#include "defs/rooms/room_def.h"

namespace TansyBrook {

class SlotsData;

/// A room's stars: the slots that have an item installed, out of all its slots.
struct RoomStars {
    bool operator==(const RoomStars&) const = default;
    bool IsFull() const { return Installed == Total; }

    int Installed = 0;
    int Total = 0;
};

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
    RoomStars CalculateStarsData(const SlotsData& slots) const;

    const Ref<RoomDef> Def;
    /// By id; a decoration is shown while it has a visible record here.
    ReactiveDictionary<std::string, DecorData> Decors;
};

} // namespace TansyBrook
