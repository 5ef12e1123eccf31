#pragma once

#include <string>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// A run of happy hours, during which a finished picture pays its rewards twice but the stars. Each runs once.
struct HappyHoursDef : virtual Object {
    /// Names the run in the save.
    std::string Id;
    /// The run starts only while all pass.
    RestrictionList Restrictions;
    /// In seconds.
    int Duration = 0;
};

} // namespace TansyBrook
