#pragma once

#include <optional>
#include <string>

#include "runtime/objects/event.h"
#include "runtime/types/inject.h"
#include "runtime/values/ordered_map.h"
#include "standins/store/store_sdk.h"

namespace TansyBrook {

/// What a purchase was asked for from. The store service hands it back with the product that the request bought.
struct PurchaseContext : virtual Object {
    explicit PurchaseContext(std::optional<std::string> offerId) : OfferId(std::move(offerId)) {}

    std::optional<std::string> OfferId;
};

/// A product that the store delivered.
struct InAppProduct {
    /// The store's price; 0 when it gave no details of the product.
    double Price = 0;
    /// The store's identifier, the SKU.
    std::string ProductId;
    std::string CurrencyCode;
    std::string TransactionId;
    /// That of the request that was waiting for this product; none for others.
    Ref<TansyBrook::PurchaseContext> PurchaseContext;
};

struct InAppSubscription : InAppProduct {
    bool IsTrial = false;
    /// The end of the period, in UTC Unix seconds.
    int ExpireDate = 0;
    bool Canceled = false;
};

/// The game's one contact with the store. It announces every product that reaches the player, bought, restored or
/// renewed, through its two events; `needToTrack` is true for what a request was waiting for.
class IInAppService : public virtual Object {
public:
    using SuccessCallback = Callback<void()>;
    using FailureCallback = Callback<void(StoreFailureReason)>;

    virtual bool IsReady() const = 0;
    /// Starts the store with the game's products. Nothing waits for it.
    virtual void Initialize() = 0;
    /// Exactly one of the callbacks answers, at once when the request is refused.
    virtual void Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                          FailureCallback onFailure) = 0;
    virtual bool CanRestorePurchases() const = 0;
    /// Announces the owned products again, then answers.
    virtual void RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) = 0;
    /// None before the store is ready, and for a SKU that it does not list.
    virtual std::optional<StoreProductMetadata> GetProductMetadata(const std::string& sku) const = 0;
    virtual void TryReinitialize() = 0;

    Event<InAppProduct, bool> ProductPurchased;
    Event<InAppSubscription, bool> SubscriptionPurchased;
};

/// The products to configure the store with: SKU and kind.
class IProductProvider : public virtual Object {
public:
    virtual const OrderedMap<std::string, StoreProductKind>& GetProducts() = 0;
};

class GameDef;

/// The products of the definitions, each under the SKU that applies now. Built once, on first use.
class GameProductProvider final : public IProductProvider {
public:
    /// Throws when two products share a SKU.
    const OrderedMap<std::string, StoreProductKind>& GetProducts() override;

private:
    Inject<GameDef> _defs;
    std::optional<OrderedMap<std::string, StoreProductKind>> _products;
};

} // namespace TansyBrook
