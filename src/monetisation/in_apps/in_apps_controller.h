#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/player/purchase_result.h"
#include "monetisation/in_apps/in_app_service.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class GameDef;
class IInternetReachabilityVerifier;
class ISessionWatcher;
class ITimeProvider;
class IWindowsService;
class InAppsData;
class LockScreen;
class RewardDef;
struct InAppsDef;
struct ProductDef;
struct PurchaseInfo;

/// Where the game buys store products for real money, and the player's record of them. It gives no rewards: the
/// store service announces each product, and the reward applier pays it and registers it, all before a purchase here
/// hears of its success.
class InAppsController final : public virtual Object {
public:
    static constexpr double ReachabilityTimeout = 5;

    /// `reachability` is the check made before each purchase.
    explicit InAppsController(Ref<IInternetReachabilityVerifier> reachability)
        : _reachability(std::move(reachability)) {}

    const TansyBrook::InAppsDef& InAppsDef() const;
    bool IsReady() const;

    /// The task fails when no product has the id.
    Task<PurchaseResult> PurchaseAsync(std::string productId, std::optional<std::string> offerId);
    /// Never fails: an error is logged and gives Exception. One purchase runs at a time: another started meanwhile
    /// fails at once as Other, and leaves the running one and its lock screen alone.
    Task<PurchaseResult> PurchaseAsync(Ref<ProductDef> product, std::optional<std::string> offerId);

    bool CanRestorePurchases() const;
    /// Under the lock screen. Either callback may be empty.
    void RestorePurchases(Callback<void()> onSuccess, Callback<void()> onFailure);

    /// Throws when no product has the id. None before the store is ready, or when it does not sell the product.
    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& productId) const;
    std::optional<StoreProductMetadata> GetProductMetadata(const ProductDef& product) const;

    Ref<ProductDef> FindProductById(const std::string& id) const;
    Ref<ProductDef> FindProductBySku(const std::string& sku) const;
    /// For this run only.
    void SetProductReward(const std::string& productId, std::vector<Ref<RewardDef>> rewards);

    void RegisterPurchase(const std::string& storeProductId, const std::string& transactionId);
    bool IsAlreadyPurchased(const std::string& storeProductId) const;
    std::vector<PurchaseInfo>& GetPurchases() const;
    int GetNumPurchases() const;
    /// The cost, in cents, of what was bought in the last `seconds`, unless an override is set.
    int CalculateCheck(int seconds) const;
    void OverrideCheck(std::optional<int> check);

    Event<> PurchasesRestored;

private:
    Ref<ProductDef> GetProductById(const std::string& id) const;
    /// Shows a lock screen of the caller's own, which the caller destroys.
    Ref<LockScreen> ShowLockScreen();
    void SetScreenLocked(bool isLocked);
    Task<> CancelAfter(CancellationSource source, double seconds);
    void OnRestored(Callback<void()> onSuccess);
    void OnRestoreFailed(Callback<void()> onFailure);

    Inject<GameDef> _defs;
    Inject<IInAppService> _service;
    Inject<ITimeProvider> _time;
    Inject<InAppsData> _data;
    Inject<ISessionWatcher> _sessionWatcher;
    Inject<IWindowsService> _windows;
    Ref<IInternetReachabilityVerifier> _reachability;
    /// The restore's.
    Weak<LockScreen> _lockScreen;
    bool _isPurchasing = false;
};

} // namespace TansyBrook
