#pragma once

#include "defs/records/reward_def.h"

namespace TansyBrook {

/// The piggy bank's share of a picture's gold: `Amount` goes into the bank, `ExcessAmount` did not fit.
struct PiggyBankGoldRewardDef : RewardDef {
    int GetTotalAmount() const { return Amount() + ExcessAmount; }
    std::string ToString() const override;

    int ExcessAmount = 0;
};

/// What a buy-out product pays: all the gold in the piggy bank, whatever it holds when the store delivers it.
struct PiggyBankPayOutRewardDef : RewardDef {};

/// The first piggy-bank reward of the list, or none.
Ref<PiggyBankGoldRewardDef> FindPiggyBankReward(const RewardList& rewards);

} // namespace TansyBrook
