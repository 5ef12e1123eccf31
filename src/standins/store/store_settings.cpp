/*
 * Describes the store's settings for serialization and reads them from the "Store" section of the
 * current game's configuration.
 */
#include "standins/store/store_settings.h"

#include "engine/game.h"
#include "runtime/data/json_settings.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(StoreServiceKind, Android, Apple, Amazon, Development);

DESCRIBE(DevelopmentStoreSettings) {
    FIELD(CanRestorePurchases);
    FIELD(InitializationDuration);
    FIELD(SubscriptionDuration);
    FIELD(SubscriptionProductId);
    FIELD(SimulateNoInternet);
    FIELD(SimulatePurchaseFailed);
}

DESCRIBE(StoreSettings) {
    FIELD(Service);
    FIELD(Currency);
    FIELD(ReceiptsFile);
    FIELD(FailToStart);
    FIELD(StartSeconds);
    FIELD(Stall);
    FIELD(StallSeconds);
    FIELD(Unreachable);
    FIELD(Development);
}

// Starts from the defaults and reads the configuration anew on each call, so separate callers get
// independent copies. It relies on Game::Current.
StoreSettings StoreSettings::Read() {
    StoreSettings settings;
    JsonSettings(Game::Current().Options().Config).Described("Store", settings);
    return settings;
}

} // namespace TansyBrook
