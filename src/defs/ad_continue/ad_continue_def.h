#pragma once

#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// When a failed picture may be continued for an advert.
struct AdContinueDef : virtual Object {
    /// So many adverts within any AdIntervalSec seconds.
    IntDef AdAmountPerIntervals;
    FloatDef AdIntervalSec;
    StringDef Placement;
    RestrictionList Restrictions;
};

} // namespace TansyBrook
