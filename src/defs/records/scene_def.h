#pragma once

#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// A part of the world, made of rooms.
struct SceneDef : virtual Object {
    std::string Id;
    std::string Name;
    std::string Prefab;
    std::string Icon;
    /// The ids of its rooms.
    std::vector<std::string> Locations;
    /// What it takes to open the scene.
    RestrictionList Restrictions;
};

} // namespace TansyBrook
