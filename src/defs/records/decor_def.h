#pragma once

#include <string>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// An object of a room that the story shows or hides.
struct DecorDef : virtual Object {
    std::string Id;
    std::string Prefab;
    /// Counts only without a restriction.
    bool DefaultVisibility = false;
    RestrictionList Restriction;
};

/// What a room remembers, and saves, about one of its decorations.
struct DecorData {
    bool operator==(const DecorData&) const = default;

    std::string Id;
    bool IsVisible = false;
};

} // namespace TansyBrook
