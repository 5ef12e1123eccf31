#pragma once

#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// Every member passes; so does an empty list.
struct AndRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return RestrictionDefUtils::IsPasses(Restrictions); }

    RestrictionList Restrictions;
};

/// Some member passes; those after it are not tested.
struct OrRestrictionDef : RestrictionDef {
    bool IsPasses() const override;

    RestrictionList Restrictions;
};

struct NotRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return !Restriction->IsPasses(); }

    Ref<RestrictionDef> Restriction;
};

/// A flag; with a remote one, a switch that needs no release.
struct BoolRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Value; }

    BoolDef Value;
};

} // namespace TansyBrook
