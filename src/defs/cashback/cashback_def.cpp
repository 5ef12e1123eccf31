/*
 * Describes the cashback records, so that their fields can be read by name.
 */
#include "defs/cashback/cashback_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CashbackMilestoneDef) {
    FIELD(CouponsAmount);
    FIELD(Rewards);
}

DESCRIBE(CashbackDef) {
    FIELD(Milestones);
    FIELD(Schedules);
}

} // namespace TansyBrook
