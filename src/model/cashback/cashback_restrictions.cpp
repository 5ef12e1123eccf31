/*
 * Conditions on the cashback period, usable wherever definitions carry restrictions. Each check
 * resolves the shared CashbackData anew, so the answer follows the current state and nothing is
 * cached.
 */
#include "core/service_locator.h"
#include "defs/restriction_def.h"
#include "model/cashback/cashback_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

/// A cashback period runs.
struct CashbackIsActiveRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<CashbackData>()->IsActive(); }
};
DESCRIBE(CashbackIsActiveRestrictionDef, RestrictionDef) {}

/// At least one cashback period has ended.
struct CashbackHasEverBeenCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<CashbackData>()->CompletedCount > 0; }
};
DESCRIBE(CashbackHasEverBeenCompletedRestrictionDef, RestrictionDef) {}

// Passes until the first period has ended: a count of 0 passes, 1 does not. The override replaces
// the inherited check, giving its exact opposite.
struct CashbackHasNeverBeenCompletedRestrictionDef : CashbackHasEverBeenCompletedRestrictionDef {
    bool IsPasses() const override { return Resolve<CashbackData>()->CompletedCount < 1; }
};
DESCRIBE(CashbackHasNeverBeenCompletedRestrictionDef, CashbackHasEverBeenCompletedRestrictionDef) {}

} // namespace TansyBrook
