#pragma once

#include "defs/restriction_def.h"
#include "defs/value_def.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

/// Compares the game clock with a moment, which itself passes.
struct DateTimeRestrictionDef : RestrictionDef {
    /// Throws FormatError unless the moment is written like "31.12.2024 23:59:59".
    DateTime GetDateTime() const;

    StringDef UtcDateTime;
};

struct DateTimeGreaterOrEqualToRestrictionDef : DateTimeRestrictionDef {
    bool IsPasses() const override;
};

struct DateTimeLessOrEqualToRestrictionDef : DateTimeRestrictionDef {
    bool IsPasses() const override;
};

} // namespace TansyBrook
