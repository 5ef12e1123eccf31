#pragma once

#include "monetisation/in_apps/in_app_service.h"

namespace TansyBrook {

/// The store service of the phones: it keeps the one purchase request that runs and turns what the store delivers
/// into the game's records. A delivery is finished on the store's side only once its listeners have taken it; one
/// whose listener throws stays unfinished, and the store brings it again at the next start.
class MobileInAppService : public IInAppService, public IStoreListener {
public:
    explicit MobileInAppService(Ref<IProductProvider> products) : _products(std::move(products)) {}

    bool IsReady() const override { return _isReady; }
    void Initialize() override;
    void TryReinitialize() override;
    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& sku) const override;
    void Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                  FailureCallback onFailure) override;

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason, std::string message) override;
    PurchaseProcessingResult ProcessPurchase(StoreProduct product) override;
    void OnPurchaseFailed(StoreProduct product, StoreFailureReason reason) override;

protected:
    /// Before the store starts.
    virtual void OnConfigPrepared(std::vector<StoreProductConfig>& configuration) { (void)configuration; }
    /// Once it is ready.
    virtual void OnStoreInitialized() {}
    /// Both raise their events.
    virtual void ApplyProduct(const InAppProduct& product, bool needToTrack);
    virtual void ApplySubscription(const InAppSubscription& subscription, bool needToTrack);

    static InAppProduct ToProduct(const StoreProduct& product);
    InAppSubscription ToSubscription(const StoreProduct& product) const;
    Ref<StoreSdk> Store() const { return _store; }

private:
    struct Request {
        std::string Sku;
        Ref<TansyBrook::PurchaseContext> Context;
        SuccessCallback OnSuccess;
        FailureCallback OnFailure;
    };

    void Start();
    void TryReactivateSubscription();
    /// Whether the purchase that runs asked for this product.
    bool IsRequested(const StoreProduct& product) const;
    /// Answers the purchase that runs when it asked for the product. Throws what a listener threw.
    void Process(const StoreProduct& product, bool isRequested, bool needToTrack);
    void Fail(StoreFailureReason reason);

    Inject<StoreSdk> _store;
    Ref<IProductProvider> _products;
    std::vector<StoreProductConfig> _configuration;
    std::optional<Request> _pending;
    bool _isReady = false;
};

class AndroidInAppService final : public MobileInAppService {
public:
    using MobileInAppService::MobileInAppService;

    bool CanRestorePurchases() const override { return true; }
    /// Announces the owned non-consumables; the store brings the active subscription back at every start.
    void RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) override;
};

} // namespace TansyBrook
