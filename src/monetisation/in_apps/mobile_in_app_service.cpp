/*
 * Carries one purchase request at a time to the phone's store and turns its answers into the
 * game's events. Purchase stores the request, the store calls back with a product or a failure,
 * and Process raises the event before it answers the request with success. Purchases are refused
 * until the store has reported that it is ready. A delivery that nobody asked for takes the same
 * path, only without a context or an answer.
 */
#include "monetisation/in_apps/mobile_in_app_service.h"

#include "core/logging/log.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

void MobileInAppService::Initialize() {
    // Cleared so that a second Initialize doesn't list the products twice. TryReinitialize reuses
    // the list as it stands.
    _configuration.clear();
    for (const auto& [sku, kind] : _products->GetProducts())
        _configuration.push_back({sku, kind});
    // Called before Start, so that a subclass can still change the list that the store receives.
    OnConfigPrepared(_configuration);
    Start();
}

void MobileInAppService::TryReinitialize() {
    Start();
}

void MobileInAppService::Start() {
    Store()->Initialize(_configuration, Weak<IStoreListener>(this));
}

void MobileInAppService::OnInitialized() {
    // Runs before the service is ready, so a listener that reacts to a reactivated subscription by
    // starting a purchase is refused, and metadata still reads as none.
    TryReactivateSubscription();
    _isReady = true;
    OnStoreInitialized();
}

void MobileInAppService::OnInitializeFailed(StoreInitializationFailure reason, std::string message) {
    Log::TraceImportant(message.empty()
                            ? fmt::format("[MobileInAppService] Initialize Failed [{}]", EnumName(reason))
                            : fmt::format("[MobileInAppService] Initialize Failed [{}] {}", EnumName(reason), message));
}

void MobileInAppService::TryReactivateSubscription() {
    std::vector<StoreProduct> subscriptions;
    for (const StoreProduct& product : Store()->Products()) {
        if (product.AvailableToPurchase && !product.Receipt.empty() && product.Kind == StoreProductKind::Subscription)
            subscriptions.push_back(product);
    }
    if (subscriptions.empty())
        return Log::Trace("[MobileInAppService] TryReactivateSubscription: There'is no subscription with receipt");
    // Keeps a subscription only on a definite yes to subscribed and a definite no to expired. Any
    // other answer drops it.
    std::erase_if(subscriptions, [this](const StoreProduct& product) {
        const StoreSubscriptionInfo info = Store()->GetSubscriptionInfo(product.Id);
        return info.IsSubscribed != StoreAnswer::True || info.IsExpired != StoreAnswer::False;
    });
    if (subscriptions.empty())
        return Log::Trace("[MobileInAppService] TryReactivateSubscription: Subscription not subscribed or expired");
    for (const StoreProduct& product : subscriptions) {
        Log::Trace("[MobileInAppService] TryReactivateSubscription: Find active subscription for product (" +
                   product.Id + ")");
        // Guarded one by one, so that a listener that throws for one subscription doesn't keep the
        // rest from being announced.
        Log::Guard([&] { Process(product, IsRequested(product), true); });
    }
}

std::optional<StoreProductMetadata> MobileInAppService::GetProductMetadata(const std::string& sku) const {
    if (!_isReady)
        return std::nullopt;
    const std::optional<StoreProduct> product = Store()->WithId(sku);
    return product ? product->Metadata : std::nullopt;
}

void MobileInAppService::Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                                  FailureCallback onFailure) {
    if (_pending)
        return onFailure(StoreFailureReason::ExistingPurchasePending);
    if (!_isReady)
        return onFailure(StoreFailureReason::Unknown);
    // Stored before the store is called, since an answer that comes during the call has to find
    // the request. The SKU is copied here because the next line moves it away.
    _pending = Request{sku, std::move(context), std::move(onSuccess), std::move(onFailure)};
    Store()->InitiatePurchase(std::move(sku));
}

PurchaseProcessingResult MobileInAppService::ProcessPurchase(StoreProduct product) {
    Log::Trace("[MobileInAppService]: ProcessPurchase");
    // Read before Process, which clears the request on success.
    const bool isRequested = IsRequested(product);
    try {
        Process(product, isRequested, isRequested);
        return PurchaseProcessingResult::Complete;
    } catch (const std::exception& error) {
        // Left unfinished, so that the store brings it again.
        Log::Exception(error);
        // When a listener threw, the request is still stored and gets its failure here. When
        // OnSuccess itself threw, the request was already taken out, so Fail does nothing and
        // there is no second answer.
        if (isRequested)
            Fail(StoreFailureReason::Unknown);
        return PurchaseProcessingResult::Pending;
    }
}

void MobileInAppService::OnPurchaseFailed(StoreProduct product, StoreFailureReason reason) {
    if (reason == StoreFailureReason::DuplicateTransaction) {
        // The player owns it already.
        const bool isRequested = IsRequested(product);
        try {
            // Treated as a delivery that is not tracked: the listeners get the product and a
            // waiting request for it succeeds.
            Process(product, isRequested, false);
        } catch (const std::exception& error) {
            Log::Exception(error);
            if (isRequested)
                Fail(StoreFailureReason::Unknown);
        }
        return;
    }
    Log::Error(fmt::format("[MobileInAppService] Purchase Failed: {} {}", product.Id, EnumName(reason)));
    Fail(reason);
}

bool MobileInAppService::IsRequested(const StoreProduct& product) const {
    return _pending && _pending->Sku == product.Id;
}

void MobileInAppService::Process(const StoreProduct& product, bool isRequested, bool needToTrack) {
    // The caller must pass isRequested as IsRequested gave it, because the request is read here
    // without another check.
    const Ref<TansyBrook::PurchaseContext> context = isRequested ? _pending->Context : nullptr;
    if (product.Kind == StoreProductKind::Subscription) {
        InAppSubscription subscription = ToSubscription(product);
        subscription.PurchaseContext = context;
        ApplySubscription(subscription, needToTrack);
    } else {
        InAppProduct bought = ToProduct(product);
        bought.PurchaseContext = context;
        ApplyProduct(bought, needToTrack);
    }
    // Reached only when no listener threw. The request is taken out before its callback runs, so
    // that the callback can start the next purchase without being told that one is pending.
    if (isRequested)
        std::exchange(_pending, std::nullopt)->OnSuccess();
}

void MobileInAppService::Fail(StoreFailureReason reason) {
    if (_pending)
        std::exchange(_pending, std::nullopt)->OnFailure(reason);
}

// Without metadata the price stays 0 and the currency code empty.
InAppProduct MobileInAppService::ToProduct(const StoreProduct& product) {
    InAppProduct result{.ProductId = product.Id, .TransactionId = product.TransactionId};
    if (product.Metadata) {
        result.Price = product.Metadata->LocalizedPrice;
        result.CurrencyCode = product.Metadata->IsoCurrencyCode;
    }
    return result;
}

InAppSubscription MobileInAppService::ToSubscription(const StoreProduct& product) const {
    InAppSubscription subscription;
    static_cast<InAppProduct&>(subscription) = ToProduct(product);
    const StoreSubscriptionInfo info = Store()->GetSubscriptionInfo(product.Id);
    // An answer other than True counts as false for both the trial and the cancellation.
    subscription.IsTrial = info.IsFreeTrial == StoreAnswer::True;
    subscription.Canceled = info.IsCancelled == StoreAnswer::True;
    // A date past the range of int is held at its limit instead of wrapping: 3000000000 becomes
    // 2147483647.
    subscription.ExpireDate = SaturatingCast<int>(info.ExpireDate);
    return subscription;
}

void MobileInAppService::ApplyProduct(const InAppProduct& product, bool needToTrack) {
    ProductPurchased.Raise(product, needToTrack);
}

void MobileInAppService::ApplySubscription(const InAppSubscription& subscription, bool needToTrack) {
    SubscriptionPurchased.Raise(subscription, needToTrack);
}

void AndroidInAppService::RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) {
    (void)onFailure;
    // Goes straight to ApplyProduct, not through Process, so a purchase that is still waiting is
    // neither answered nor cleared. Each product is guarded, so one listener error doesn't stop
    // the others, and onSuccess follows in any case.
    for (const StoreProduct& product : Store()->Products()) {
        if (product.AvailableToPurchase && !product.Receipt.empty() && product.Kind == StoreProductKind::NonConsumable)
            Log::Guard([&] { ApplyProduct(ToProduct(product), false); });
    }
    onSuccess();
}

} // namespace TansyBrook
