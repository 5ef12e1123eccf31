/*
 * Implements three stores behind the in-app service interface: one that adds restoring to the
 * shared mobile service, one that keeps its own subscription record, and one that fakes everything
 * for development. Deliveries go out through ProductPurchased and SubscriptionPurchased, whose
 * flag is true when they answer a purchase request and false when they are restored or
 * unrequested. The caller's success or failure callback is separate and comes after the event. The
 * first two park their callbacks in an optional that is emptied before it is answered, so one
 * request gets one answer.
 */
#include "monetisation/in_apps/alternative_in_app_services.h"

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "engine/host/stored_settings.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE(AmazonInAppService::SubscriptionData) {
    FIELD(ProductId);
    FIELD(ExpireTime);
}

void AppleInAppService::RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) {
    // A second restore is refused because _restore has room for one pair of callbacks, and storing
    // another would drop the first caller's.
    if (_restore || !IsReady())
        return onFailure();
    // Stored before the store is called, so that even an immediate answer finds the request.
    _restore = RestoreRequest{std::move(onSuccess), std::move(onFailure)};
    Store()->RestoreTransactions({this, &AppleInAppService::OnRestored});
}

void AppleInAppService::OnRestored(bool isSucceeded, std::string message) {
    if (!isSucceeded)
        Log::Trace("[AppleInAppService] Restore failed: " + message);
    // Needs a stored request, which RestorePurchases provides before it hands out this handler. It
    // is emptied before the callback runs, so the callback may start another restore.
    const RestoreRequest request = *std::exchange(_restore, std::nullopt);
    isSucceeded ? request.OnSuccess() : request.OnFailure();
}

// Builds the SKU lookup and the store configuration afresh, so running it again leaves no old
// products behind.
void AmazonInAppService::Initialize() {
    Log::Trace("[AmazonInAppService] Initializing");
    _ids = {};
    _configuration.clear();
    for (const AmazonProduct& product : _productProvider()) {
        // Each SKU of a product leads to the same definition, but only the first is offered to the
        // store: for SKUs a and b, a delivery of either is recognised while only a is configured.
        // A product without SKUs makes GetPrimaryProductId throw.
        for (const std::string& id : product.ProductIds)
            _ids.Set(id, product);
        _configuration.push_back({product.GetPrimaryProductId(), product.Type});
    }
    TryReinitialize();
}

// Sends the configuration that Initialize built, without asking the product provider again.
void AmazonInAppService::TryReinitialize() {
    _store->Initialize(_configuration, Weak<IStoreListener>(this));
}

void AmazonInAppService::OnInitialized() {
    // Runs before the service counts as ready, so a listener hears of a running subscription while
    // IsReady is still false on the first start.
    RestoreSubscription();
    _isReady = true;
}

void AmazonInAppService::OnInitializeFailed(StoreInitializationFailure reason, std::string message) {
    Log::Error(message.empty()
                   ? fmt::format("[AmazonInAppService] Initialize Failed [{}]", EnumName(reason))
                   : fmt::format("[AmazonInAppService] Initialize Failed [{}] {}", EnumName(reason), message));
}

// Announces the stored subscription again if it still runs. Missing, unreadable and expired
// records all end the same way: the stored text is replaced by an empty record.
void AmazonInAppService::RestoreSubscription() {
    std::optional<SubscriptionData> stored;
    if (const std::string text = _storage->GetString(SubscriptionKey); !text.empty()) {
        try {
            stored = FromJson<SubscriptionData>(Json::Parse(text));
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    // The end time itself no longer counts: with ExpireTime 1000 the subscription is announced at
    // 999 and cleared at 1000.
    if (stored && !stored->ProductId.empty() && _timeProvider() < stored->ExpireTime) {
        InAppSubscription subscription;
        subscription.ProductId = stored->ProductId;
        subscription.ExpireDate = stored->ExpireTime;
        // Only the product and its end are known here. The transaction id and price were not
        // stored, and false marks this as no new purchase.
        Log::Guard([&] { SubscriptionPurchased.Raise(subscription, false); });
        Log::Trace("[AmazonInAppService] RestoreSubscription: Subscription " + stored->ProductId + " restored");
        return;
    }
    _storage->SetString(SubscriptionKey, ToJson(SubscriptionData{}).Dump());
    Log::Trace("[AmazonInAppService] RestoreSubscription: No active subscription");
}

void AmazonInAppService::Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                                  FailureCallback onFailure) {
    // The store would not answer these, so the game hears at once.
    if (_pending)
        return onFailure(StoreFailureReason::ExistingPurchasePending);
    if (!_isReady)
        return onFailure(StoreFailureReason::Unknown);
    (void)context;
    // Set before the store is called, because ProcessPurchase and OnPurchaseFailed look here for
    // whom to answer.
    _pending = Request{std::move(onSuccess), std::move(onFailure)};
    _store->InitiatePurchase(std::move(sku));
}

PurchaseProcessingResult AmazonInAppService::ProcessPurchase(StoreProduct product) {
    try {
        Apply(product);
        return PurchaseProcessingResult::Complete;
    } catch (const std::exception& error) {
        Log::Exception(error);
        // Apply may already have answered the request before throwing. It empties _pending first,
        // so this check prevents a second answer.
        if (_pending)
            std::exchange(_pending, std::nullopt)->OnFailure(StoreFailureReason::Unknown);
        return PurchaseProcessingResult::Pending;
    }
}

void AmazonInAppService::Apply(const StoreProduct& product) {
    const int now = _timeProvider();
    const AmazonProduct* known = _ids.Find(product.Id);
    if (!known) {
        Log::Trace("[AmazonInAppService] Product " + product.Id + " not found");
        if (_pending)
            std::exchange(_pending, std::nullopt)->OnFailure(StoreFailureReason::ProductUnavailable);
        return;
    }
    InAppSubscription bought;
    bought.ProductId = product.Id;
    bought.TransactionId = product.TransactionId;
    if (product.Metadata) {
        bought.Price = product.Metadata->LocalizedPrice;
        bought.CurrencyCode = product.Metadata->IsoCurrencyCode;
    }
    // Read before the listeners run and before _pending is emptied below. A delivery without a
    // waiting request, such as one left from an earlier session, is not tracked.
    const bool needToTrack = _pending.has_value();
    if (known->Type == StoreProductKind::Subscription) {
        Log::Trace("[AmazonInAppService] Applying subscription " + product.Id);
        // Counts the period from the moment of delivery: at 1000 with a Duration of 600 it ends at
        // 1600. The record is written before the event, so RestoreSubscription can announce it at
        // the next start even if a listener throws.
        bought.ExpireDate = now + known->Duration;
        _storage->SetString(SubscriptionKey, ToJson(SubscriptionData{product.Id, bought.ExpireDate}).Dump());
        SubscriptionPurchased.Raise(bought, needToTrack);
    } else {
        Log::Trace("[AmazonInAppService] Applying product " + product.Id);
        ProductPurchased.Raise(static_cast<const InAppProduct&>(bought), needToTrack);
    }
    if (_pending)
        std::exchange(_pending, std::nullopt)->OnSuccess();
}

void AmazonInAppService::OnPurchaseFailed(StoreProduct product, StoreFailureReason reason) {
    // The store reports a product that was already bought, so it is handled as a delivery and a
    // waiting request is answered by Apply.
    if (reason == StoreFailureReason::DuplicateTransaction) {
        ProcessPurchase(product);
        return;
    }
    Log::Error(fmt::format("[AmazonInAppService] Purchase Failed {} {}", product.Id, EnumName(reason)));
    if (_pending)
        std::exchange(_pending, std::nullopt)->OnFailure(reason);
}

// Asks the store for nothing and reports success at once, in line with CanRestorePurchases being
// false.
void AmazonInAppService::RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) {
    (void)onFailure;
    onSuccess();
}

std::optional<StoreProductMetadata> AmazonInAppService::GetProductMetadata(const std::string& sku) const {
    if (!_isReady)
        return std::nullopt;
    const std::optional<StoreProduct> product = _store->WithId(sku);
    // An unknown SKU and a product without metadata both give nullopt.
    return product ? product->Metadata : std::nullopt;
}

// Must run before Initialize, which reads the products through this provider. A duration of 0
// fails the check for at least 1 there, which is how the announcement is switched off.
void EditorInAppService::Construct(Ref<IProductProvider> products, bool enableSubscription) {
    _products = std::move(products);
    if (!enableSubscription)
        _settings.SubscriptionDuration = 0;
}

Task<> EditorInAppService::InitializeAsync() {
    _table = _products->GetProducts();
    co_await DelayRealtime(_settings.InitializationDuration);
    // Set before the event, so listeners of the starting subscription already find the service
    // ready.
    _isReady = true;
    if (_settings.SubscriptionDuration >= 1) {
        InAppSubscription subscription;
        subscription.ProductId = _settings.SubscriptionProductId;
        subscription.ExpireDate = _time->GetUtcTime() + _settings.SubscriptionDuration;
        SubscriptionPurchased.Raise(subscription, false);
    }
}

void EditorInAppService::Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                                  FailureCallback onFailure) {
    // This store would never answer a second request, so the game hears at once.
    if (_isInProgress)
        return onFailure(StoreFailureReason::ExistingPurchasePending);
    PurchaseAsync(std::move(sku), std::move(context), std::move(onSuccess), std::move(onFailure));
}

Task<> EditorInAppService::PurchaseAsync(std::string sku, Ref<TansyBrook::PurchaseContext> context,
                                         SuccessCallback onSuccess, FailureCallback onFailure) {
    _isInProgress = true;
    // Clears the flag on each way out, early returns included. It does so after the callback has
    // returned, so a purchase started from inside the callback is still refused as pending.
    const Finally done([this] { _isInProgress = false; });
    co_await DelayRealtime(1);
    if (!_isReady || _settings.SimulateNoInternet)
        co_return onFailure(StoreFailureReason::Unknown);
    if (_settings.SimulatePurchaseFailed)
        co_return onFailure(StoreFailureReason::PurchasingUnavailable);
    // A SKU missing from the table gives null and is then sold as an ordinary product.
    const StoreProductKind* kind = _table.Find(sku);
    try {
        if (kind && *kind == StoreProductKind::Subscription)
            SubscriptionPurchased.Raise(FakeSubscription(sku, context), true);
        else
            ProductPurchased.Raise(FakeProduct(sku, context), true);
    } catch (const std::exception& error) {
        // The purchase still hears an answer, so that nothing waits for it for ever.
        Log::Exception(error);
        co_return onFailure(StoreFailureReason::Unknown);
    }
    onSuccess();
}

void EditorInAppService::RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) {
    RestoreAsync(std::move(onSuccess), std::move(onFailure));
}

Task<> EditorInAppService::RestoreAsync(SuccessCallback onSuccess, Callback<void()> onFailure) {
    co_await DelayRealtime(1);
    try {
        // Consumables are left out because they are used up and cannot be owned. An exception ends
        // the loop, so later products are not announced and the caller hears a failure.
        for (const auto& [sku, kind] : _table) {
            if (kind == StoreProductKind::NonConsumable)
                ProductPurchased.Raise(FakeProduct(sku, nullptr), false);
            else if (kind == StoreProductKind::Subscription)
                SubscriptionPurchased.Raise(FakeSubscription(sku, nullptr), false);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return onFailure();
    }
    onSuccess();
}

std::optional<StoreProductMetadata> EditorInAppService::GetProductMetadata(const std::string& sku) const {
    (void)sku;
    if (!_isReady)
        return std::nullopt;
    return StoreProductMetadata{"100 USD", "xxxx", "xxxx", "USD", 99.99};
}

InAppProduct EditorInAppService::FakeProduct(const std::string& sku, Ref<TansyBrook::PurchaseContext> context) const {
    return {100, sku, "USD", "xxx", std::move(context)};
}

InAppSubscription EditorInAppService::FakeSubscription(const std::string& sku,
                                                       Ref<TansyBrook::PurchaseContext> context) const {
    InAppSubscription subscription;
    // Fills only the product part of the subscription; the lines after it replace the price and
    // add the subscription's own fields.
    static_cast<InAppProduct&>(subscription) = FakeProduct(sku, std::move(context));
    subscription.Price = 99.99;
    subscription.IsTrial = true;
    // The same setting controls the starting subscription and each faked one: 300 at time 1000
    // ends at 1300.
    subscription.ExpireDate = _time->GetUtcTime() + _settings.SubscriptionDuration;
    return subscription;
}

} // namespace TansyBrook
