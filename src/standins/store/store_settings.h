#pragma once

#include <string>

namespace TansyBrook {

/// Which of the game's store services talks to the stand-in store.
enum class StoreServiceKind { Android, Apple, Amazon, Development };

/// How the development store fakes a store. It takes no part of the stand-in but these values.
struct DevelopmentStoreSettings {
    bool CanRestorePurchases = true;
    /// Seconds of real time before it is ready.
    float InitializationDuration = 1;
    /// Seconds of a fake subscription period; 0 announces none at the start.
    int SubscriptionDuration = 600;
    std::string SubscriptionProductId = "subscription_monthly";
    /// Purchases fail as Unknown.
    bool SimulateNoInternet = false;
    /// Purchases fail as PurchasingUnavailable.
    bool SimulatePurchaseFailed = false;
};

/// The object "Store" of the configuration file.
struct StoreSettings {
    static StoreSettings Read();

    StoreServiceKind Service = StoreServiceKind::Android;
    /// The currency of the prices, one of those of the price table.
    std::string Currency = "USD";
    /// The receipts and subscriptions, from the data folder unless absolute. Games may share one.
    std::string ReceiptsFile = "store_receipts.json";

    // These steer the stand-in.
    /// Its start fails, and the store stays unavailable for the run.
    bool FailToStart = false;
    /// Seconds of real time before it is ready.
    float StartSeconds = 0;
    /// A purchase shows no sheet, and fails as Unknown after StallSeconds.
    bool Stall = false;
    float StallSeconds = 10;
    /// The check for a connection that precedes each purchase finds none.
    bool Unreachable = false;

    DevelopmentStoreSettings Development;
};

} // namespace TansyBrook
