#pragma once

#include <string>

#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// The piggy bank: what it holds, when it sells, and the two products that buy it out (docs/piggy_bank.md).
struct PiggyBankDef : virtual Object {
    /// The gold from which the smaller buy-out is offered.
    IntDef PartialAmount;
    /// The capacity: the bank is full when it holds this much.
    IntDef FullAmount;
    /// How long a full bank is offered before it falls back to the partial amount.
    IntDef FullDurationSeconds;
    /// Carried for the store's offers; no rule of the bank reads it.
    IntDef DiscountLevel;
    std::string PiggyBankPartialProductId;
    std::string PiggyBankFullProductId;
    /// The bank collects and sells while all of these pass.
    RestrictionList Restrictions;
};

} // namespace TansyBrook
