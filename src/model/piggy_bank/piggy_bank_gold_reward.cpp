/*
 * Describes the two piggy-bank rewards and finds the bank's share in a reward list.
 */
#include "model/piggy_bank/piggy_bank_gold_reward.h"

#include <fmt/format.h>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PiggyBankGoldRewardDef, RewardDef) {
    FIELD(ExcessAmount);
}

DESCRIBE(PiggyBankPayOutRewardDef, RewardDef) {}

std::string PiggyBankGoldRewardDef::ToString() const {
    return TextWith(fmt::format("Amount={}, ExcessAmount={}", Amount(), ExcessAmount));
}

Ref<PiggyBankGoldRewardDef> FindPiggyBankReward(const RewardList& rewards) {
    for (const Ref<RewardDef>& reward : rewards) {
        // The cast gives null for a reward of another kind, so those are passed over and order
        // decides between several.
        if (const auto piggy = reward.As<PiggyBankGoldRewardDef>())
            return piggy;
    }
    return nullptr;
}

} // namespace TansyBrook
