// The restriction kinds of the story's days that other code reads besides testing them: the decor store sorts its items
// by the day they open on.
#pragma once

#include <string>

#include "defs/restriction_def.h"

namespace TansyBrook {

/// Passes once that day of the story is completed.
struct DayCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    std::string DayId;
};

/// Passes once at least this many days of the story are completed.
struct CompletedDaysCountIsGreaterOrEqualRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    int Count = 0;
};

} // namespace TansyBrook
