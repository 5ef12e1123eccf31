#pragma once

#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// At least `Count` pictures of a tag, and at least one, are still free to be given.
struct HasEnoughRandomLevelsAvailableRestrictionDef : RestrictionDef {
    static bool IsPasses(int count, const std::string& collectionTag, const std::string& filter);
    bool IsPasses() const override { return IsPasses(Count, CollectionTag, Filter); }

    IntDef Count;
    std::string CollectionTag;
    /// A size class, unlike the filter of a reward.
    std::string Filter;
};

} // namespace TansyBrook
