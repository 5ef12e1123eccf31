/*
 * Runs purchases and restores against the store service and keeps the player's purchase record. A
 * purchase passes the connection check, hands its request to the service and then waits for a
 * callback to fill a shared result. A restore is callback-driven and has a lock screen of its own.
 * The record is a list in the saved player data; the spending total reads it from the newest entry
 * back, so entries have to stay in time order.
 */
#include "monetisation/in_apps/in_apps_controller.h"

#include <algorithm>
#include <ranges>

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/game_def.h"
#include "defs/records/in_apps_def.h"
#include "model/player/in_apps_data.h"
#include "notices/lock_screen.h"
#include "services/reachability/reachability_verifiers.h"
#include "services/sessions/session_watcher.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// A result that the store's callbacks fill in; shared, since they may outlive the purchase.
struct ResultHolder : virtual Object {
    // Not valid until a callback assigns it; the waiting purchase polls IsValid.
    PurchaseResult Result;
};

} // namespace

const InAppsDef& InAppsController::InAppsDef() const {
    return *_defs->InApps;
}

bool InAppsController::IsReady() const {
    return _service->IsReady();
}

Ref<ProductDef> InAppsController::GetProductById(const std::string& id) const {
    if (Ref<ProductDef> product = FindProductById(id))
        return product;
    throw std::out_of_range("no matching element: no store product has the id " + id);
}

// The id is looked up before the other overload's try block is entered, so an unknown id fails
// this task instead of becoming an Exception result.
Task<PurchaseResult> InAppsController::PurchaseAsync(std::string productId, std::optional<std::string> offerId) {
    co_return co_await PurchaseAsync(GetProductById(productId), std::move(offerId));
}

Task<PurchaseResult> InAppsController::PurchaseAsync(Ref<ProductDef> product, std::optional<std::string> offerId) {
    if (_isPurchasing) {
        Log::TraceImportant("[InAppsController] A purchase runs already; that of " + product->GetDefaultPlatformSku() +
                            " did not start");
        co_return PurchaseResult::Failed(FailReasonType::Other);
    }
    // Set before the first co_await, so that a second call arriving while this one is suspended
    // sees it.
    _isPurchasing = true;
    Ref<LockScreen> lock;
    // Runs on every way out, including early returns and exceptions. The lock is captured by
    // reference because it is still null here, and it is declared first so that it outlives this
    // cleanup.
    const Finally done([this, &lock] {
        _isPurchasing = false;
        if (lock)
            lock->Destroy();
    });
    try {
        if (!_service->IsReady())
            co_return PurchaseResult::Failed(FailReasonType::NoInternet);
        lock = ShowLockScreen();
        const CancellationSource timeout;
        // Runs beside the check and is not awaited. The five-second limit covers only the
        // connection check, not the time the player spends in the store's own dialog.
        CancelAfter(timeout, ReachabilityTimeout);
        const bool isReachable = co_await _reachability->Verify(timeout.Token());
        // The check has answered, so the timer's delay need not run to its end.
        timeout.Cancel();
        if (!isReachable) {
            Log::TraceImportant("[InAppsController] No connection to the store; the purchase of " +
                                product->GetDefaultPlatformSku() + " did not start");
            co_return PurchaseResult::Failed(FailReasonType::NoInternet);
        }
        _sessionWatcher->UseTriggerOnce("inapp");
        const auto holder = New<ResultHolder>();
        _service->Purchase(
            product->GetDefaultPlatformSku(), New<PurchaseContext>(std::move(offerId)),
            {holder, [holder] { holder->Result = PurchaseResult::Succeeded(); }},
            {holder, [holder](StoreFailureReason) { holder->Result = PurchaseResult::Failed(FailReasonType::Other); }});
        // The service may answer inside Purchase itself, as it does for a refusal; the result is
        // then valid already. This wait has no limit, so it depends on the service calling one of
        // the two callbacks.
        co_await WaitUntil([holder] { return holder->Result.IsValid; });
        _sessionWatcher->ResetTrigger();
        co_return holder->Result;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return PurchaseResult::Failed(FailReasonType::Exception);
}

// Takes the source by value, so the timer has its own handle and doesn't depend on the caller's
// local variable.
Task<> InAppsController::CancelAfter(CancellationSource source, double seconds) {
    co_await DelayRealtime(seconds, source.Token());
    source.Cancel();
}

Ref<LockScreen> InAppsController::ShowLockScreen() {
    const Ref<LockScreen> lock = _windows->GetScreen<LockScreen>();
    lock->Activate();
    return lock;
}

// Locks for a restore only. The reference is weak, so unlocking does nothing when the screen is
// already gone, and a purchase's lock screen is never touched from here.
void InAppsController::SetScreenLocked(bool isLocked) {
    if (isLocked)
        _lockScreen = ShowLockScreen();
    else if (const Ref<LockScreen> lock = _lockScreen)
        lock->Destroy();
}

bool InAppsController::CanRestorePurchases() const {
    return _service->CanRestorePurchases();
}

void InAppsController::RestorePurchases(Callback<void()> onSuccess, Callback<void()> onFailure) {
    SetScreenLocked(true);
    _service->RestorePurchases({this, [this, onSuccess] { OnRestored(onSuccess); }},
                               {this, [this, onFailure] { OnRestoreFailed(onFailure); }});
}

// Unlocks first, so the callback can open windows without the lock screen over them.
// PurchasesRestored comes last, after the caller has reacted, and is raised on success only.
void InAppsController::OnRestored(Callback<void()> onSuccess) {
    SetScreenLocked(false);
    onSuccess();
    PurchasesRestored.Raise();
}

void InAppsController::OnRestoreFailed(Callback<void()> onFailure) {
    SetScreenLocked(false);
    onFailure();
}

std::optional<StoreProductMetadata> InAppsController::GetProductMetadata(const std::string& productId) const {
    return GetProductMetadata(*GetProductById(productId));
}

std::optional<StoreProductMetadata> InAppsController::GetProductMetadata(const ProductDef& product) const {
    return _service->GetProductMetadata(product.GetDefaultPlatformSku());
}

Ref<ProductDef> InAppsController::FindProductById(const std::string& id) const {
    return InAppsDef().GetProductById(id);
}

Ref<ProductDef> InAppsController::FindProductBySku(const std::string& sku) const {
    return InAppsDef().GetProductBySku(sku);
}

// An unknown id is ignored. The shared definition itself is changed, so everyone who holds this
// product sees the new rewards.
void InAppsController::SetProductReward(const std::string& productId, std::vector<Ref<RewardDef>> rewards) {
    if (const Ref<ProductDef> product = FindProductById(productId))
        product->Rewards = std::move(rewards);
}

// Appending with the current time keeps the list ordered, which CalculateCheck needs.
void InAppsController::RegisterPurchase(const std::string& storeProductId, const std::string& transactionId) {
    _data->Purchases.push_back({storeProductId, _time->GetUtcTime(), transactionId});
}

bool InAppsController::IsAlreadyPurchased(const std::string& storeProductId) const {
    return std::ranges::count(_data->Purchases, storeProductId, &PurchaseInfo::ProductId) > 0;
}

// Returns the live list, not a copy: a caller's edits change the player's record and have to keep
// its time order.
std::vector<PurchaseInfo>& InAppsController::GetPurchases() const {
    return _data->Purchases;
}

int InAppsController::GetNumPurchases() const {
    return static_cast<int>(_data->Purchases.size());
}

int InAppsController::CalculateCheck(int seconds) const {
    if (_data->OverriddenCheck)
        return *_data->OverriddenCheck;
    // Worked out in 64 bits, so a large span can't overflow. The limit is inclusive: at time 1000
    // with 100 seconds, a purchase at 900 counts and one at 899 ends the loop.
    const int64_t since = int64_t{_time->GetUtcTime()} - seconds;
    int sum = 0;
    for (const PurchaseInfo& purchase : std::ranges::reverse_view(_data->Purchases)) {
        if (purchase.Time < since)
            break;
        // A purchase whose product is not found in the definitions adds nothing to the sum.
        if (const Ref<ProductDef> product = InAppsDef().GetProductById(purchase.ProductId))
            sum += product->GetCost();
    }
    return sum;
}

void InAppsController::OverrideCheck(std::optional<int> check) {
    _data->OverriddenCheck = check;
}

} // namespace TansyBrook
