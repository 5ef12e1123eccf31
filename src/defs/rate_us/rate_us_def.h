#pragma once

#include "defs/restriction_def.h"

namespace TansyBrook {

/// When the game asks the player to rate it.
struct RateUsDef : virtual Object {
    /// The prompt shows only while all of these pass.
    RestrictionList Restriction;
};

} // namespace TansyBrook
