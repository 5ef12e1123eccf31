/*
 * Runs purchases through the in-app controller and the store, and checks that each paid product is
 * delivered exactly once. A purchase locks the screen, the store shows its sheet, and the answer
 * leads to the reward, the game's own record and a finished transaction in the receipts file.
 * Several tests rewrite that file between two starts to recreate a game killed midway, because the
 * next start compares the receipts with the saved records. The last test covers price formatting
 * and rounding without a store.
 */
#include "monetisation/in_apps/in_apps_controller.h"

#include "core/time/time_provider.h"
#include "drive/pointer.h"
#include "engine/assets/content_store.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "model/liveops/subscription_data.h"
#include "model/player/in_apps_data.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "notices/lock_screen.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "settings/settings_window.h"
#include "support/store_test.h"
#include "ui/messages/message_windows.h"

namespace TansyBrook {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InAppsTest : public StoreTest {
protected:
    InAppsTest() { Start(); }

    // Player progress and store receipts both outlive this call, so a test can start again and
    // look for double payment.
    void Start(std::string_view config = "{}") { StartStore(config); }
    static Ref<InAppsController> InApps() { return Resolve<InAppsController>(); }
    // A lock screen that is found but already destroyed counts as unlocked.
    static bool IsLocked() {
        const Ref<LockScreen> lock = Resolve<WindowManager>()->GetWindow<LockScreen>();
        return lock && !lock->IsDestroyed();
    }
    static void TapSheet(std::string_view name) { Pointer::Tap(Scene::Current().Roots().back()->Find(name)); }
    /// Buys with a tap on the sheet's button.
    PurchaseResult Buy(const std::string& productId, std::string_view button = "Buy") {
        const Task<PurchaseResult> purchase = InApps()->PurchaseAsync(productId, std::nullopt);
        // The sheet appears some frames after the request, and it has appeared once it takes the
        // input. The lock must already be in place beneath it.
        RunUntil([] { return Input::IsDiverted(); });
        EXPECT_TRUE(IsLocked());
        TapSheet(button);
        const PurchaseResult result = Await(purchase);
        // Gives the lock screen time to close, so callers can check IsLocked() straight away.
        RunSeconds(1);
        return result;
    }
};

TEST_F(InAppsTest, ABoughtPackPaysOnceIsRecordedAndFinishedBeforeItSucceeds) {
    const int gold = Gold()->Amount();
    const PurchaseResult result = Buy("gold_small");

    EXPECT_TRUE(result.IsValid && result.IsSucceeded);
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(Input::IsDiverted());
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    ASSERT_EQ(InApps()->GetNumPurchases(), 1);
    EXPECT_EQ(InApps()->GetPurchases()[0].ProductId, "gold_small");
    const StoreReceipts receipts = Receipts();
    ASSERT_EQ(receipts.Transactions.size(), 1u);
    EXPECT_TRUE(receipts.Transactions[0].Finished);
    // The shared transaction id is what ties the game's record to the store's receipt.
    EXPECT_EQ(receipts.Transactions[0].Id, InApps()->GetPurchases()[0].TransactionId);

    // A second start with a finished transaction must not pay again.
    Start();
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_EQ(InApps()->GetNumPurchases(), 1);
}

// Closing the sheet counts as cancelling. All three endings give the caller the same reason,
// Other, and only the logged error tells them apart.
TEST_F(InAppsTest, CancelAndDeclineFailAsOtherAndPayNothing) {
    const int gold = Gold()->Amount();
    for (const auto& [button, reason] :
         {std::pair{"Cancel", "UserCancelled"}, {"Decline", "PaymentDeclined"}, {"Close", "UserCancelled"}}) {
        const PurchaseResult result = Buy("gold_medium", button);
        EXPECT_TRUE(result.IsValid && !result.IsSucceeded) << button;
        EXPECT_EQ(result.FailReason, FailReasonType::Other) << button;
        // Taking the errors inside the loop empties the list, so each round sees just its own.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(std::string("[MobileInAppService] Purchase Failed: gold_medium ") + reason));
        EXPECT_FALSE(IsLocked());
    }
    EXPECT_EQ(Gold()->Amount(), gold);
    EXPECT_EQ(InApps()->GetNumPurchases(), 0);
}

// The first two stores are not ready. The third is ready and knows its prices, but cannot be
// reached when the purchase begins.
TEST_F(InAppsTest, AStoreThatIsNotReadyOrCannotBeReachedFailsAsNoInternet) {
    for (const char* config : {R"({"FailToStart": true})", R"({"StartSeconds": 30})", R"({"Unreachable": true})"}) {
        Start(config);
        const Task<PurchaseResult> purchase = InApps()->PurchaseAsync("gold_small", std::nullopt);
        const PurchaseResult result = Await(purchase);
        EXPECT_EQ(result.FailReason, FailReasonType::NoInternet) << config;
        EXPECT_FALSE(IsLocked()) << config;
        EXPECT_FALSE(Input::IsDiverted()) << config;
        // Metadata is there exactly when the store is ready, so only the unreachable store has it.
        EXPECT_EQ(InApps()->GetProductMetadata("gold_small").has_value(), InApps()->IsReady()) << config;
    }
    EXPECT_THAT(TakeMessages(), testing::Contains(HasSubstr("Initialize Failed [PurchasingUnavailable]")));
}

TEST_F(InAppsTest, AStalledStoreAnswersUnknownAfterItsOwnTimeOut) {
    Start(R"({"Stall": true, "StallSeconds": 3})");
    const Task<PurchaseResult> purchase = InApps()->PurchaseAsync("gold_small", std::nullopt);
    // Half a second before the 3 second time-out the purchase still runs: the screen is locked,
    // but no sheet has come up.
    RunSeconds(2.5);
    EXPECT_FALSE(purchase.IsCompleted());
    EXPECT_TRUE(IsLocked());
    EXPECT_FALSE(Input::IsDiverted());
    EXPECT_EQ(Await(purchase).FailReason, FailReasonType::Other);
    RunFrames(2);
    EXPECT_FALSE(IsLocked());
    EXPECT_THAT(TakeErrors(), ElementsAre("[MobileInAppService] Purchase Failed: gold_small Unknown"));
}

TEST_F(InAppsTest, AKillBeforeTheStoreHearsOfTheDeliveryPaysOnceAfterTheNextStart) {
    const int gold = Gold()->Amount();
    Buy("gold_large");
    // As if the game had been killed after the save and before the store finished the purchase.
    StoreReceipts receipts = Receipts();
    // The game's record of gold_large was saved, so the next start should only finish this
    // transaction and not pay it again.
    receipts.Transactions[0].Finished = false;
    // And this one before the save: the store has it, the game does not.
    receipts.Transactions.push_back({"lost", "gold_small", 0, false});
    WriteFileAtomically(Options.DataFolder / "store_receipts.json", ToJson(receipts).Dump());

    Start();
    // The 3000 came from the purchase before the restart. The start adds just the 500 of the lost
    // gold_small.
    EXPECT_EQ(Gold()->Amount(), gold + 3000 + 500);
    EXPECT_EQ(InApps()->GetNumPurchases(), 2);
    for (const StoreTransaction& transaction : Receipts().Transactions)
        EXPECT_TRUE(transaction.Finished) << transaction.Id;

    // By now both transactions are finished and recorded, so nothing more is paid.
    Start();
    EXPECT_EQ(Gold()->Amount(), gold + 3000 + 500);
}

// A receipt can name a product that the definitions do not have. The start then logs an error and
// adds neither gold nor a record.
TEST_F(InAppsTest, ADeliveredProductTheDefinitionsLackIsLoggedAndPaysNothing) {
    const int gold = Gold()->Amount();
    StoreReceipts receipts;
    receipts.Transactions.push_back({"retired", "gold_retired", 0, false});
    WriteFileAtomically(Options.DataFolder / "store_receipts.json", ToJson(receipts).Dump());
    Start();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Product not found: gold_retired")));
    EXPECT_EQ(Gold()->Amount(), gold);
    EXPECT_EQ(InApps()->GetNumPurchases(), 0);
}

// The broken text must still be there afterwards, since overwriting it with an empty list would
// lose the player's receipts.
TEST_F(InAppsTest, ADamagedReceiptsFileKeepsTheStoreClosedAndIsKept) {
    WriteFileAtomically(Options.DataFolder / "store_receipts.json", "{\"Transactions\": [");
    Start();
    EXPECT_FALSE(InApps()->IsReady());
    EXPECT_THAT(TakeMessages(), testing::Contains(HasSubstr("is damaged")));
    EXPECT_EQ(ReadFile(Options.DataFolder / "store_receipts.json"), "{\"Transactions\": [");
}

TEST_F(InAppsTest, ASubscriptionOfLongAgoRenewsOnlyItsLatestPeriods) {
    StoreReceipts receipts;
    receipts.Transactions.push_back({"club-1", "subscription_monthly", 0, true});
    // Once a second since 1970, as a damaged file could have it.
    receipts.Subscriptions.push_back({"subscription_monthly", "club-1", 0, 1, false});
    WriteReceipts(receipts);
    Start();
    const StoreReceipts renewed = Receipts();
    // The original transaction and 100 renewals. Renewing every one-second period since 1970 would
    // add more than a billion, so the older ones are skipped and the expiry still lands in the
    // future.
    EXPECT_EQ(renewed.Transactions.size(), 101u);
    EXPECT_GT(renewed.Subscriptions.at(0).ExpireDate, Resolve<ITimeProvider>()->GetUtcTime());
}

TEST_F(InAppsTest, ASkuMissingFromThePriceTableHasNoPrice) {
    // Only gold_small has a price, and it must be written before Start() for the store to load it.
    WriteContent("Standins/StorePrices.json", R"({"gold_small": {"Title": "Gold", "Prices": {"AMD": 390}}})");
    Start(R"({"Currency": "AMD"})");
    EXPECT_EQ(ProductMetadataUtils::GetCost(InApps()->GetProductMetadata("gold_small")), "390.00\u00A0AMD");
    // A product that is defined but has no price gives an empty result, whereas an id missing from
    // the definitions throws, as the end of this test checks.
    EXPECT_FALSE(InApps()->GetProductMetadata("gold_medium"));
    EXPECT_EQ(ProductMetadataUtils::GetCost(InApps()->GetProductMetadata("gold_medium")), "");
    // The store refuses to sell it.
    EXPECT_EQ(Await(InApps()->PurchaseAsync("gold_medium", std::nullopt)).FailReason, FailReasonType::Other);
    EXPECT_THAT(TakeErrors(), ElementsAre("[MobileInAppService] Purchase Failed: gold_medium ProductUnavailable"));
    try {
        InApps()->GetProductMetadata("no_such_product");
        ADD_FAILURE() << "an unknown product has a price";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), HasSubstr("no matching element"));
    }
}

TEST_F(InAppsTest, AnActiveSubscriptionIsAnnouncedAtTheStartWithNoPurchaseRunning) {
    StoreReceipts receipts;
    // The transaction is finished on the store's side, but the game has no record of it, so the
    // start still adds one purchase.
    receipts.Transactions.push_back({"club-1", "subscription_monthly", 0, true});
    receipts.Subscriptions.push_back({"subscription_monthly", "club-1", 2000000000, StoreSdk::DefaultPeriod, false});
    WriteFileAtomically(Options.DataFolder / "store_receipts.json", ToJson(receipts).Dump());

    Start();
    EXPECT_TRUE(InApps()->IsReady());
    EXPECT_THAT(TakeMessages(),
                testing::IsSupersetOf(
                    {HasSubstr("Find active subscription for product (subscription_monthly)"),
                     HasSubstr("Subscription applied: productId=subscription_monthly, expireDate=2000000000")}));
    EXPECT_EQ(InApps()->GetNumPurchases(), 1) << "its first period";
}

TEST_F(InAppsTest, EverySaveHoldsASubscriptionsPeriodWithItsRecord) {
    // A kill after any save finds the period, its rewards and the store's transaction all kept, or none of them.
    std::vector<std::pair<int, int>> saved;
    // Notes both counters just before each save. They must match in every pair, because a save
    // between the two changes would keep a period without its record or the reverse.
    Resolve<IGameStateController>()->BeforeSave.Subscribe(InApps(), [&saved] {
        saved.emplace_back(Resolve<SubscriptionData>()->SubscriptionNumber, InApps()->GetNumPurchases());
    });
    EXPECT_TRUE(Buy("subscription_monthly").IsSucceeded);
    ASSERT_FALSE(saved.empty());
    for (const auto& [periods, purchases] : saved)
        EXPECT_EQ(periods, purchases) << "periods and records saved apart";
    EXPECT_EQ(saved.back(), std::pair(1, 1));

    // Starting from the last save must change neither counter.
    Start();
    EXPECT_EQ(Resolve<SubscriptionData>()->SubscriptionNumber, 1);
    EXPECT_EQ(InApps()->GetNumPurchases(), 1) << "the next start pays nothing again";
}

TEST_F(InAppsTest, APurchaseStartedWhileAnotherRunsIsRefusedAndEachLockGoesWithItsOwn) {
    const int gold = Gold()->Amount();
    const Task<PurchaseResult> first = InApps()->PurchaseAsync("gold_small", std::nullopt);
    // Requested before any frame has run, so the first purchase is still open. The refusal is
    // immediate and must not release the first purchase's lock.
    const Task<PurchaseResult> second = InApps()->PurchaseAsync("gold_medium", std::nullopt);
    ASSERT_TRUE(second.IsCompleted()) << "refused at once";
    EXPECT_TRUE(Await(second).IsFailed());
    RunUntil([] { return Input::IsDiverted(); });
    EXPECT_TRUE(IsLocked());
    TapSheet("Buy");
    EXPECT_TRUE(Await(first).IsSucceeded);
    RunSeconds(1);
    EXPECT_FALSE(IsLocked()) << "the input is free again";
    // Just the first purchase paid, 500 gold.
    EXPECT_EQ(Gold()->Amount(), gold + 500);
    EXPECT_EQ(InApps()->GetNumPurchases(), 1);

    // Once it has ended, the next purchase runs as usual, under a lock of its own.
    EXPECT_TRUE(Buy("gold_small").IsSucceeded);
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Gold()->Amount(), gold + 1000);
}

TEST_F(InAppsTest, TheDevelopmentStoreFailsAPurchaseWhoseDeliveryThrows) {
    // Switches to the development service, with both durations at zero so that the test need not
    // wait for them.
    Start(R"({"Service": "Development", "Development": {"InitializationDuration": 0, "SubscriptionDuration": 0}})");
    RunSeconds(1);
    // Subscribed after Start(), because the restart creates the service anew. The handler throws
    // during delivery, and the purchase must end as failed with the lock released instead of
    // hanging.
    Resolve<IInAppService>()->ProductPurchased.Subscribe(
        InApps(), [](const InAppProduct&, bool) { throw std::runtime_error("The delivery broke"); });
    const PurchaseResult result = Await(InApps()->PurchaseAsync("gold_small", std::nullopt));
    EXPECT_EQ(result.FailReason, FailReasonType::Other);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The delivery broke")));
    EXPECT_FALSE(IsLocked());
}

TEST_F(InAppsTest, RestoreFromTheSettingsShowsTheResultAndClosesThem) {
    const auto settings = Resolve<IWindowsService>()->GetScreen<SettingsWindow>();
    // The window must be active before its restore button can be used.
    Await(settings->CreateAndActivateAsync());
    EXPECT_TRUE(settings->CanRestorePurchasesProperty->GetValue());
    int restores = 0;
    // Counts the event to prove that one press restores once.
    InApps()->PurchasesRestored.Subscribe(settings, [&] { ++restores; });
    settings->OnRestoreInAppsButtonClick();
    RunSeconds(1);
    // The settings window closes itself, and the message with the result remains on screen without
    // a lock.
    EXPECT_TRUE(settings->IsDestroyed());
    EXPECT_EQ(restores, 1);
    const Ref<MessageWindow> message = Resolve<WindowManager>()->GetWindow<MessageWindow>();
    ASSERT_TRUE(message);
    EXPECT_FALSE(IsLocked());
}

using ProductMetadataUtilsTest = GameTest;

TEST_F(ProductMetadataUtilsTest, PricesReadWithASymbolWhereARegionWritesOne) {
    using namespace ProductMetadataUtils;
    const StoreProductMetadata dollars{"$4.99", "Gold", "", "USD", 4.99};
    // A currency with a symbol puts it before the amount, and one without puts its code after.
    // Both use a no-break space, so a price cannot wrap between the two.
    EXPECT_EQ(GetCost(dollars), "$\u00A04.99");
    EXPECT_EQ(GetCost(StoreProductMetadata{"", "", "", "AMD", 390}), "390.00\u00A0AMD");
    EXPECT_EQ(GetCost(std::nullopt), "");
    // The first format takes the amount and then the code, the second the symbol and then the
    // amount. Dollars have a symbol, so the second is used.
    EXPECT_EQ(GetCost(dollars, "{0:F2} {1}", "[{0}{1:F2}]"), "[$4.99]");
    // Halves go to the even cent: 2.345 falls to 2.34, while 2.355 rises to 2.36.
    EXPECT_EQ(RoundCost(2.345, CostRoundingStyle::Simple), 2.34);
    EXPECT_EQ(RoundCost(2.355, CostRoundingStyle::Simple), 2.36);
    // Sale rounds up to a whole number and takes off a cent: 4.20 becomes 5 - 0.01 = 4.99 and
    // 12.01 becomes 12.99. A price of 5.00 is already whole, so it drops to 4.99.
    for (const auto& [cost, sale] : {std::pair{4.20, 4.99}, {5.00, 4.99}, {12.01, 12.99}})
        EXPECT_DOUBLE_EQ(RoundCost(cost, CostRoundingStyle::Sale), sale);
    // The price is multiplied before rounding: 1.99 * 2 = 3.98, which rounds up to 4 and gives
    // 3.99.
    const auto doubled =
        GenerateNiceFakeMetadata(StoreProductMetadata{"", "", "", "EUR", 1.99}, 2, CostRoundingStyle::Sale);
    ASSERT_TRUE(doubled);
    EXPECT_DOUBLE_EQ(doubled->LocalizedPrice, 3.99);
    EXPECT_EQ(doubled->IsoCurrencyCode, "EUR");
    // Without a real price there is nothing to multiply, and the result is empty too.
    EXPECT_FALSE(GenerateNiceFakeMetadata(std::nullopt, 2, CostRoundingStyle::Sale));
}

} // namespace

} // namespace TansyBrook
