#pragma once

#include <optional>

#include "core/queues/async_initialization_task.h"
#include "model/piggy_bank/piggy_bank_access.h"
#include "model/piggy_bank/piggy_bank_gold_reward.h"
#include "model/rewards/reward_applier.h"
#include "runtime/tasks/cancellation.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ITimeProvider;
class InAppsController;
class ResourcesData;

/// Fills the piggy bank with a share of the pictures' gold, offers a full bank for a limited time, and pays a bought
/// bank out to the player (docs/piggy_bank.md).
class PiggyBankController final : public IPiggyBankController, public ICheatablePiggyBankController {
public:
    bool IsAvailable() const override { return _isAvailable; }
    int AddGold(int amount) override;
    Ref<PiggyBankGoldRewardDef> CalculateReward(int goldReward) const override;
    Task<> UpdateAvailabilityAsync() override;
    PiggyBankStageType GetStageForGoldAmount(int goldAmount) const override;
    Task<PiggyBankPurchaseResultData> TryPurchaseAsync(std::string origin) override;

    /// The full product while the bank is full, else the partial one.
    std::string CurrentProductId() const;
    /// Gives a bought bank's gold to the player, within the store's delivery of a piggy product, whose applier saves
    /// the game before the store hears that the purchase is finished. During a buy-out the bank's shown gold stays, for
    /// the coins to fly from. Returns the gold paid.
    int PayOut();
    bool IsPurchaseRunning() const { return _isPurchaseRunning; }

    void ResetGold() override;
    void SetGold(int amount) override;

private:
    /// Restarts the watcher that ends the full offer at its time.
    void RerunFullStateTimeoutHandler();
    Task<> WatchFullOffer(CancellationToken token);
    void StopWatcher();
    /// The bank falls back to its partial amount; the gold above it is lost.
    void RemoveFullState();
    /// Ends an offer whose time is up, and watches one that runs. An offer being bought never ends.
    void UpdateOfferAvailability();
    bool IsOfferOver() const;

    Inject<PiggyBankData> _data;
    Inject<ITimeProvider> _time;
    Inject<ResourcesData> _resources;
    Inject<InAppsController> _inApps;
    bool _isAvailable = false;
    bool _isPurchaseRunning = false;
    /// The gold that the delivery of the running buy-out paid.
    std::optional<int> _paidOut;
    std::optional<CancellationSource> _watcher;
};

/// Puts a picture's share into the bank, while the bank is available.
class PiggyBankGoldRewardApplier final : public RewardApplier<PiggyBankGoldRewardDef> {
    Ref<IRewardResult> Apply(PiggyBankGoldRewardDef& reward, const AdditionalOperationInfo& info) override;

    Inject<IPiggyBankController> _controller;
};

/// Pays the bank out when the store delivers one of its products.
class PiggyBankPayOutRewardApplier final : public RewardApplier<PiggyBankPayOutRewardDef> {
    Ref<IRewardResult> Apply(PiggyBankPayOutRewardDef& reward, const AdditionalOperationInfo& info) override;

    Inject<PiggyBankController> _controller;
};

/// Checks the bank's restrictions, at the start and after each picture. A failure is logged and never stops the queue.
class UpdatePiggyBankAvailabilityTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IPiggyBankController> _controller;
};

void InstallPiggyBank(Container& container);

} // namespace TansyBrook
