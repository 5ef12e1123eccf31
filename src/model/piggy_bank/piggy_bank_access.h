#pragma once

#include <string>

#include "model/piggy_bank/piggy_bank_data.h"
#include "model/player/purchase_result.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

struct PiggyBankGoldRewardDef;

/// How a buy-out of the piggy bank ended, and the gold it brought.
struct PiggyBankPurchaseResultData {
    static PiggyBankPurchaseResultData Succeeded(PurchaseResult result, int gold) { return {result, gold}; }
    static PiggyBankPurchaseResultData Failed(PurchaseResult result) { return {result, 0}; }
    bool IsSucceeded() const { return PurchaseResultData.IsSucceeded; }

    PurchaseResult PurchaseResultData;
    int GainedGoldAmount = 0;
};

/// The rules of the piggy bank, for the pictures that fill it and the screens that sell it. The piggy bank binds it.
class IPiggyBankController : public virtual Object {
public:
    /// Whether its restrictions passed at the last availability update.
    virtual bool IsAvailable() const = 0;
    /// Adds what fits, and returns that. Filling the bank starts its full offer.
    virtual int AddGold(int amount) = 0;
    /// The bank's share of a picture's gold, tagged "Core"; it reaches the bank only when applied.
    virtual Ref<PiggyBankGoldRewardDef> CalculateReward(int goldReward) const = 0;
    /// Checks the restrictions, and ends a full offer whose time is up.
    virtual Task<> UpdateAvailabilityAsync() = 0;
    virtual PiggyBankStageType GetStageForGoldAmount(int goldAmount) const = 0;
    /// Buys out whatever the bank holds; the origin tells where the player pressed. Never fails.
    virtual Task<PiggyBankPurchaseResultData> TryPurchaseAsync(std::string origin) = 0;
};

/// For testers: sets the bank's gold without a picture or a purchase.
class ICheatablePiggyBankController : public virtual Object {
public:
    virtual void ResetGold() = 0;
    virtual void SetGold(int amount) = 0;
};

} // namespace TansyBrook
