#pragma once

#include <string>
#include <vector>

#include "defs/records/decor_def.h"

namespace TansyBrook {

/// A room of the story world.
struct RoomDef : virtual Object {
    /// None for an unknown id.
    Ref<DecorDef> GetDecor(const std::string& id) const;

    std::string Id;
    std::string Name;
    std::string Prefab;
    std::vector<Ref<DecorDef>> Decors;
};

} // namespace TansyBrook
