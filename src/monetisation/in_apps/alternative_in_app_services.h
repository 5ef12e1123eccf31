#pragma once

#include <functional>

#include "monetisation/in_apps/mobile_in_app_service.h"

namespace Engine {
class StoredSettings;
}

namespace TansyBrook {

class ITimeProvider;

/// The store of the other phones: a restore asks the store to deliver the owned products again.
class AppleInAppService final : public MobileInAppService {
public:
    using MobileInAppService::MobileInAppService;

    bool CanRestorePurchases() const override { return true; }
    /// Fails at once while another restore runs, or before the store is ready.
    void RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) override;

private:
    struct RestoreRequest {
        SuccessCallback OnSuccess;
        Callback<void()> OnFailure;
    };

    void OnRestored(bool isSucceeded, std::string message);

    std::optional<RestoreRequest> _restore;
};

/// A product of the other app store: several SKUs, of which the first is the one it sells.
struct AmazonProduct {
    const std::string& GetPrimaryProductId() const { return ProductIds.at(0); }

    std::vector<std::string> ProductIds;
    StoreProductKind Type{};
    /// Seconds of one period of a subscription.
    int Duration = 0;
};

/// The other app store. It knows no subscription periods, so the service keeps the last one in the stored settings,
/// and announces it again at each start while it runs.
class AmazonInAppService final : public IInAppService, public IStoreListener {
public:
    static constexpr const char* SubscriptionKey = "LastSubscriptionData";

    struct SubscriptionData {
        std::string ProductId;
        int ExpireTime = 0;
    };

    /// The products to sell.
    using AmazonProductProvider = std::function<std::vector<AmazonProduct>()>;
    /// UTC Unix seconds.
    using AmazonTimeProvider = std::function<int()>;

    AmazonInAppService(AmazonProductProvider products, AmazonTimeProvider time)
        : _productProvider(std::move(products)), _timeProvider(std::move(time)) {}

    bool IsReady() const override { return _isReady; }
    void Initialize() override;
    void TryReinitialize() override;
    void Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                  FailureCallback onFailure) override;
    bool CanRestorePurchases() const override { return false; }
    void RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) override;
    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& sku) const override;

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason, std::string message) override;
    PurchaseProcessingResult ProcessPurchase(StoreProduct product) override;
    void OnPurchaseFailed(StoreProduct product, StoreFailureReason reason) override;

private:
    struct Request {
        SuccessCallback OnSuccess;
        FailureCallback OnFailure;
    };

    void RestoreSubscription();
    void Apply(const StoreProduct& product);

    Inject<StoreSdk> _store;
    Inject<StoredSettings> _storage;
    AmazonProductProvider _productProvider;
    AmazonTimeProvider _timeProvider;
    OrderedMap<std::string, AmazonProduct> _ids;
    std::vector<StoreProductConfig> _configuration;
    std::optional<Request> _pending;
    bool _isReady = false;
};

/// A store for development that needs none: its prices, periods and transactions are made up.
class EditorInAppService final : public IInAppService {
public:
    explicit EditorInAppService(DevelopmentStoreSettings settings) : _settings(std::move(settings)) {}
    /// A false `enableSubscription` announces no subscription at the start.
    void Construct(Ref<IProductProvider> products, bool enableSubscription);

    bool IsReady() const override { return _isReady; }
    void Initialize() override { InitializeAsync(); }
    void TryReinitialize() override {}
    void Purchase(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                  FailureCallback onFailure) override;
    bool CanRestorePurchases() const override { return _settings.CanRestorePurchases; }
    void RestorePurchases(SuccessCallback onSuccess, Callback<void()> onFailure) override;
    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& sku) const override;

private:
    Task<> InitializeAsync();
    Task<> PurchaseAsync(std::string sku, Ref<TansyBrook::PurchaseContext> context, SuccessCallback onSuccess,
                         FailureCallback onFailure);
    Task<> RestoreAsync(SuccessCallback onSuccess, Callback<void()> onFailure);
    InAppProduct FakeProduct(const std::string& sku, Ref<TansyBrook::PurchaseContext> context) const;
    InAppSubscription FakeSubscription(const std::string& sku, Ref<TansyBrook::PurchaseContext> context) const;

    Inject<ITimeProvider> _time;
    DevelopmentStoreSettings _settings;
    Ref<IProductProvider> _products;
    OrderedMap<std::string, StoreProductKind> _table;
    bool _isReady = false;
    bool _isInProgress = false;
};

} // namespace TansyBrook
