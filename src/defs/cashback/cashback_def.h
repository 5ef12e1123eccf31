#pragma once

#include <vector>

#include "defs/records/event_schedule_def.h"
#include "defs/records/reward_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// A step of the cashback's row, reached when the period's coupons come to `CouponsAmount`.
struct CashbackMilestoneDef : virtual Object {
    /// Counted from the start of the period, not from the milestone before.
    IntDef CouponsAmount;
    /// Those whose restrictions fail are skipped.
    RewardList Rewards;
};

/// The milestones that purchases fill with coupons while a period runs, and the ways a period starts.
struct CashbackDef : virtual Object {
    /// Sorted by their amounts once the player's model is made; there must be at least one.
    std::vector<Ref<CashbackMilestoneDef>> Milestones;
    /// Tried in this order.
    std::vector<Ref<EventScheduleDef>> Schedules;
};

} // namespace TansyBrook
