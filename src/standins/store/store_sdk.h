#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/tasks/task.h"
#include "standins/ads/sdk_overlay.h"
#include "standins/store/store_settings.h"

namespace TansyBrook {

enum class StoreProductKind { Consumable, NonConsumable, Subscription };

/// Why the store refused or ended a purchase. The numbers are the store's own.
enum class StoreFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// What the game tells the store about a delivered purchase: Pending keeps it unfinished, to be delivered again.
enum class PurchaseProcessingResult { Complete, Pending };

/// Some answers of the store are neither yes nor no.
enum class StoreAnswer { False, True, Unsupported };

/// A product as the store presents it to the player.
struct StoreProductMetadata {
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

/// A product that the store lists, with the player's last transaction of it.
struct StoreProduct {
    std::string Id;
    StoreProductKind Kind{};
    std::optional<StoreProductMetadata> Metadata;
    bool AvailableToPurchase = false;
    /// Empty when the player has none.
    std::string TransactionId;
    /// Empty when the player does not own it, nor has an unfinished purchase of it.
    std::string Receipt;
};

struct StoreSubscriptionInfo {
    StoreAnswer IsSubscribed = StoreAnswer::False;
    StoreAnswer IsExpired = StoreAnswer::False;
    StoreAnswer IsCancelled = StoreAnswer::False;
    StoreAnswer IsFreeTrial = StoreAnswer::False;
    /// UTC Unix seconds.
    int64_t ExpireDate = 0;
};

/// What the game gives the store to sell.
struct StoreProductConfig {
    std::string Id;
    StoreProductKind Kind{};
};

/// The game's side of the store. Its calls come on the main thread, never from inside a call to the store.
class IStoreListener : public virtual Object {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason, std::string message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(StoreProduct product) = 0;
    /// The product is empty but for its id when the store does not list it.
    virtual void OnPurchaseFailed(StoreProduct product, StoreFailureReason reason) = 0;
};

/// One purchase, as the receipts file keeps it.
struct StoreTransaction {
    std::string Id;
    std::string ProductId;
    int64_t Time = 0;
    /// False until the game has said that it delivered the purchase.
    bool Finished = false;
};

/// A subscription, renewed by the clock each period until cancelled.
struct StoreSubscriptionRecord {
    std::string ProductId;
    std::string TransactionId;
    int64_t ExpireDate = 0;
    int64_t Period = 0;
    bool Cancelled = false;
};

struct StoreReceipts {
    std::vector<StoreTransaction> Transactions;
    std::vector<StoreSubscriptionRecord> Subscriptions;
};

/// Stands in for the phone's store. Its prices come from the content's Standins/StorePrices.json in the currency of
/// the settings; a product the table lacks is not listed. A purchase shows a sheet that takes all input, and the
/// receipts live in a JSON file of the data folder, so a purchase the game has not finished comes again at its next
/// start.
class StoreSdk final : public virtual Object {
public:
    /// Days of a subscription whose price table gives no period.
    static constexpr int64_t DefaultPeriod = int64_t{30} * 24 * 60 * 60;

    /// `clock` gives UTC Unix seconds.
    StoreSdk(StoreSettings settings, Callback<int64_t()> clock)
        : _settings(std::move(settings)), _clock(std::move(clock)) {}
    const StoreSettings& Settings() const { return _settings; }
    void SetTranslator(SdkOverlay::Translator translate) { _translate = std::move(translate); }

    /// Answers the listener, once ready, with OnInitialized and then the unfinished purchases; or with a failure.
    Task<> Initialize(std::vector<StoreProductConfig> products, Weak<IStoreListener> listener);
    bool IsInitialized() const { return _isInitialized; }
    /// As they were configured, with the player's receipts as of now.
    std::vector<StoreProduct> Products() const;
    std::optional<StoreProduct> WithId(const std::string& id) const;

    /// Answers through the listener: ProcessPurchase, or OnPurchaseFailed.
    Task<> InitiatePurchase(std::string productId);
    /// Finishes a purchase that the listener left pending.
    void ConfirmPendingPurchase(const StoreProduct& product);
    StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const;
    /// Delivers again each owned non-consumable and active subscription, then answers.
    Task<> RestoreTransactions(Callback<void(bool, std::string)> onDone);
    /// Stops the renewals; the period that runs stays.
    void CancelSubscription(const std::string& productId);

    std::filesystem::path ReceiptsPath() const;

private:
    struct Listing {
        StoreProductConfig Config;
        std::optional<StoreProductMetadata> Metadata;
        int64_t Period = DefaultPeriod;
    };

    void ReadPrices(const std::vector<StoreProductConfig>& products);
    /// Throws std::runtime_error for a damaged file; none is no receipts.
    StoreReceipts Load() const;
    void Store(const StoreReceipts& receipts) const;
    /// Renews the subscriptions whose period is over; true when it changed any.
    bool Renew(StoreReceipts& receipts) const;
    /// Reads the file again first, since another game may share it.
    void Modify(const std::function<void(StoreReceipts&)>& change);
    StoreProduct Describe(const Listing& listing) const;
    const StoreSubscriptionRecord* SubscriptionOf(const std::string& productId) const;
    const Listing* Find(const std::string& id) const;
    std::optional<StoreFailureReason> Refusal(const Listing* listing) const;
    Task<std::string> ShowSheet(StoreProduct product);
    void Buy(const Listing& listing);
    void Deliver(StoreProduct product);
    void Finish(const std::string& transactionId);
    Ref<IStoreListener> Listener() const;

    StoreSettings _settings;
    Callback<int64_t()> _clock;
    SdkOverlay::Translator _translate;
    Weak<IStoreListener> _listener;
    std::vector<Listing> _listings;
    bool _isInitialized = false;
    bool _isPurchasing = false;
    StoreReceipts _receipts;
};

} // namespace TansyBrook
