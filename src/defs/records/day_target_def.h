#pragma once

#include <string>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// A milestone that analytics reports once, when its restrictions first pass.
struct DayTargetDef : virtual Object {
    std::string Id;
    RestrictionList Restrictions;
};

} // namespace TansyBrook
