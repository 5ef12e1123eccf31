/*
 * Follows the piggy bank from earned gold to its sale. Gold moves the bank through its stages, and
 * reaching the full amount starts a timed offer that falls back to the partial amount if nobody
 * buys. The first fixture tests these rules on the model alone, the second adds the window, widget
 * and stand that show them, and the third runs whole purchases through a store. State is shared
 * through the bank's data, so the tests set the gold first and then read data, screens and player
 * gold against each other.
 */
#include "defs/piggy_bank/piggy_bank_def.h"
#include "defs/records/widgets_def.h"
#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "features/piggy_bank/piggy_bank_controller.h"
#include "features/piggy_bank/piggy_bank_widget.h"
#include "features/piggy_bank/piggy_bank_window.h"
#include "model/piggy_bank/piggy_bank_data.h"
#include "model/piggy_bank/piggy_bank_stand.h"
#include "model/player/in_apps_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/simple_notices.h"
#include "persistence/game_state_controller.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "support/main_screen_test.h"
#include "support/model_test.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

// With these numbers 0 is empty, 1 to 99 filling, 100 to 299 partial and 300 full. A full bank is
// offered for 600 seconds.
constexpr std::string_view Bank = R"({"PartialAmount": 100, "FullAmount": 300, "FullDurationSeconds": 600,
    "PiggyBankPartialProductId": "piggy_bank_partial", "PiggyBankFullProductId": "piggy_bank_full"})";

using Stage = PiggyBankStageType;

class PiggyBankTest : public ModelTest {
protected:
    // The definition has to be written before the restart that reads it. Availability is worked
    // out by a separate call after that, and rewards are ignored while the bank is not available.
    PiggyBankTest() {
        WriteContent("Defs/PiggyBank.json", Bank);
        Restart();
        Await(Controller()->UpdateAvailabilityAsync());
    }
    static Ref<PiggyBankController> Controller() { return Resolve<PiggyBankController>(); }
    static Ref<PiggyBankData> Data() { return Resolve<PiggyBankData>(); }
    static int PlayerGold() { return Resolve<ResourcesData>()->Gold()->Amount(); }
};

TEST_F(PiggyBankTest, ThePictureShareFitsTheRoomLeft) {
    // The room left is 300 - 250 = 50, so a share of 80 splits into 50 that fits and 30 of excess.
    // The total still reports the full 80.
    Controller()->SetGold(250);
    const Ref<PiggyBankGoldRewardDef> reward = Controller()->CalculateReward(80);
    EXPECT_EQ(reward->Amount(), 50);
    EXPECT_EQ(reward->ExcessAmount, 30);
    EXPECT_EQ(reward->GetTotalAmount(), 80);
    EXPECT_EQ(reward->Tags, std::vector<std::string>{"Core"});
    EXPECT_EQ(reward->ToString(), "[Type=PiggyBankGoldRewardDef, Amount=50, ExcessAmount=30]");
    EXPECT_EQ(Data()->Amount(), 250) << "the share reaches the bank only when applied";

    // Both sides of each threshold are tried: 99 and 100 for the partial stage, 299 and 300 for
    // the full one.
    for (const auto& [amount, stage] : {std::pair(0, Stage::Empty),
                                        {1, Stage::Filling},
                                        {99, Stage::Filling},
                                        {100, Stage::Partial},
                                        {299, Stage::Partial},
                                        {300, Stage::Full}})
        EXPECT_EQ(Controller()->GetStageForGoldAmount(amount), stage) << amount;
}

TEST_F(PiggyBankTest, FillingTheBankStartsOneFullOffer) {
    Controller()->SetGold(250);
    EXPECT_EQ(Data()->Stage(), Stage::Partial);
    // AddGold returns what went in, not what was offered: 50 of the 80 here, and 0 once the bank
    // is full.
    EXPECT_EQ(Controller()->AddGold(80), 50);
    EXPECT_EQ(Data()->Amount(), 300);
    EXPECT_EQ(Data()->Stage(), Stage::Full);
    EXPECT_TRUE(Data()->IsFull());
    const int end = Now() + 600;
    EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), end);
    EXPECT_EQ(Data()->FullOfferFinishTime(), DateTime::FromUnixSeconds(end));

    // The clock moves on so that a restarted offer would get a later end and be noticed.
    SkipSeconds(100);
    EXPECT_EQ(Controller()->AddGold(40), 0);
    EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), end) << "a full bank does not restart its offer";
}

TEST_F(PiggyBankTest, AnUnboughtFullOfferFallsBackToPartial) {
    Controller()->AddGold(300);
    // At 597 seconds, even with the 1.5 run after it, the 600-second offer is still on. Three more
    // seconds bring it to its end.
    SkipSeconds(597);
    RunSeconds(1.5);
    EXPECT_TRUE(Data()->IsFull());
    SkipSeconds(3);
    RunSeconds(1.5);
    // The bank falls to the partial amount and not to zero, and the finish time is cleared to 0,
    // which stands for no offer.
    EXPECT_EQ(Data()->Amount(), 100);
    EXPECT_EQ(Data()->Stage(), Stage::Partial);
    EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), 0);
}

// Taking a full bank down by hand must end its offer at once. If the offer outlived the change,
// its lapse would later overwrite the amount with 100.
TEST_F(PiggyBankTest, GoldSetBelowAFullBankStaysAsSet) {
    for (const int amount : {299, 0}) {
        // The second round begins from the 299 left by the first, so just 1 of the 300 goes in,
        // and that is enough to fill the bank again.
        Controller()->AddGold(300);
        if (amount == 0)
            Controller()->ResetGold();
        else
            Controller()->SetGold(amount);
        RunSeconds(1.5);
        EXPECT_EQ(Data()->Amount(), amount);
        EXPECT_FALSE(Data()->IsFull()) << amount;
        EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), 0) << amount;
    }
}

TEST_F(PiggyBankTest, AFullOfferThatEndedWhileClosedFallsBackAtTheStart) {
    Controller()->AddGold(300);
    // Half of the 600-second offer passes, so both the restored state and the availability check
    // must leave the bank full.
    SaveAndRestart(300);
    EXPECT_TRUE(Data()->IsFull()) << "a running offer survives a restart";
    Await(Controller()->UpdateAvailabilityAsync());
    EXPECT_TRUE(Data()->IsFull());

    // Together with the first 300 seconds this makes 700, past the end of the offer. Restoring
    // alone still shows a full bank; the fallback to 100 comes from the task run next.
    SaveAndRestart(400);
    EXPECT_EQ(Data()->Stage(), Stage::Full);
    Await(Resolve<Container>()->Create<UpdatePiggyBankAvailabilityTask>()->RunAsync({}, {}));
    EXPECT_EQ(Data()->Amount(), 100);
    EXPECT_EQ(Data()->Stage(), Stage::Partial);
    EXPECT_EQ(Data()->Save().FullOfferFinishTimeUtc, 0);
}

// A pay-out touches two amounts, the bank and the player's gold. Both are checked again after the
// restart, since saving just one would lose the gold or pay it twice.
TEST_F(PiggyBankTest, APayOutGivesTheGoldAndSurvivesARestart) {
    Controller()->SetGold(150);
    const int gold = PlayerGold();
    EXPECT_EQ(Controller()->PayOut(), 150);
    EXPECT_EQ(PlayerGold(), gold + 150);
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_EQ(Data()->Stage(), Stage::Empty);
    EXPECT_EQ(Data()->Gold->DisplayAmount(), 0) << "no buy-out runs whose coins would fly from the bank";
    SaveAndRestart();
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_EQ(PlayerGold(), gold + 150);
}

TEST_F(PiggyBankTest, TheRewardReachesOnlyAnAvailableBank) {
    Resolve<RewardsController>()->Apply(Controller()->CalculateReward(40), {"LevelCompleted", "reward"});
    EXPECT_EQ(Data()->Amount(), 40);

    // A restriction that does not pass makes the bank unavailable. The reward can still be
    // calculated then; it is applying it that is refused, with a message and no gold added.
    WriteContent("Defs/PiggyBank.json", R"({"FullAmount": 300, "Restrictions": [{"$Type": "BoolRestrictionDef"}]})");
    Restart();
    Await(Controller()->UpdateAvailabilityAsync());
    EXPECT_FALSE(Data()->IsAvailable());
    Resolve<RewardsController>()->Apply(Controller()->CalculateReward(40), {"LevelCompleted", "reward"});
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_THAT(TakeMessages(), testing::Contains("Ignore PiggyBank Gold reward. PiggyBank is not available."));
}

// This fixture does not start a store, so the purchase ends with a result instead of hanging. The
// running flag must be down again afterwards.
TEST_F(PiggyBankTest, WithoutAStoreABuyOutFailsAndKeepsTheBank) {
    Controller()->AddGold(300);
    const PiggyBankPurchaseResultData result = Await(Controller()->TryPurchaseAsync("Test"));
    EXPECT_FALSE(result.IsSucceeded());
    EXPECT_EQ(result.PurchaseResultData.FailReason, FailReasonType::NoInternet);
    EXPECT_EQ(result.GainedGoldAmount, 0);
    EXPECT_EQ(Data()->Amount(), 300);
    EXPECT_FALSE(Controller()->IsPurchaseRunning());
}

// Adds the main screen to the same bank definition. It goes through the controller's interfaces,
// with the gold set through the one meant for cheats.
class PiggyBankScreensTest : public MainScreenTest {
protected:
    PiggyBankScreensTest() {
        WriteContent("Defs/PiggyBank.json", Bank);
        Restart();
        Await(Resolve<IPiggyBankController>()->UpdateAvailabilityAsync());
    }
    static void SetGold(int amount) { Resolve<ICheatablePiggyBankController>()->SetGold(amount); }
    // Returns once the window is active, so its amounts can be read straight away.
    Ref<PiggyBankWindow> OpenWindow() {
        const auto window = Resolve<IWindowsService>()->GetScreen<PiggyBankWindow>("Test");
        Await(window->CreateAndActivateAsync());
        return window;
    }
};

TEST_F(PiggyBankScreensTest, TheWindowShowsWhatEachPartHolds) {
    struct Case {
        int Gold, Partial, Full;
        std::string Postfix;
        bool IsReady;
    };
    // The first 100 gold belongs to the partial part and the rest to the full part, whose limit is
    // 300 - 100 = 200. So 250 shows as 100 and 150, while 40 stays in the partial part. Below 100
    // the window uses the "empty" text even if there is some gold, and it cannot sell.
    for (const Case& c : {Case{250, 100, 150, "partial", true}, Case{40, 40, 0, "empty", false},
                          Case{300, 100, 200, "full", true}, Case{0, 0, 0, "empty", false}}) {
        SetGold(c.Gold);
        const auto window = OpenWindow();
        EXPECT_EQ(window->ReceivedPartialAmount, c.Partial) << c.Gold;
        EXPECT_EQ(window->ReceivedPartialAmountLimit, 100);
        EXPECT_EQ(window->ReceivedFullAmount, c.Full) << c.Gold;
        EXPECT_EQ(window->ReceivedFullAmountLimit, 200);
        EXPECT_EQ(window->StateLocalizationPostfix, c.Postfix);
        EXPECT_EQ(window->IsReadyToPurchase, c.IsReady);
        EXPECT_EQ(window->PartialPrice, "") << "no price while the store is not ready";
        // Closing without a purchase must still complete UntilClosed, otherwise the wait on the
        // next line would never end.
        window->OnCloseButtonClick();
        EXPECT_EQ(Await(window->UntilClosed()).Result, PiggyBankWindowResultType::Cancelled);
    }
}

TEST_F(PiggyBankScreensTest, AFailedBuyOutLeavesTheWindowOpenAndADestroyedOneAnswers) {
    SetGold(150);
    const auto window = OpenWindow();
    // The second press comes before any frame has run, while the first purchase is still being
    // handled. It must be dropped, or a second notice would open.
    window->OnPurchaseButtonClick();
    window->OnPurchaseButtonClick();
    RunSeconds(1);
    int notices = 0;
    for (const Ref<Window>& open : Resolve<WindowManager>()->GetOpenedWindows())
        notices += open.Is<NoInternetWindow>() ? 1 : 0;
    EXPECT_EQ(notices, 1) << "one press, one purchase";
    ASSERT_TRUE(Resolve<WindowManager>()->GetWindow<NoInternetWindow>());
    EXPECT_EQ(Resolve<WindowManager>()->GetWindow<NoInternetWindow>()->ErrorCode, "PB");
    EXPECT_FALSE(window->IsDestroyed());
    EXPECT_EQ(Resolve<PiggyBankData>()->Amount(), 150);

    // The wait begins before the window is destroyed from outside. Destroying has to answer it
    // with Cancelled, since no button will be pressed any more.
    const Task<PiggyBankWindowResult> closed = window->UntilClosed();
    Await(window->DestroyAsync());
    EXPECT_EQ(Await(closed).Result, PiggyBankWindowResultType::Cancelled);
}

TEST_F(PiggyBankScreensTest, TheWidgetLightsFromThePartialStage) {
    const auto def = New<WidgetDef>();
    def->WidgetType = WidgetType::PiggyBank;
    const auto widget = WidgetBase::Create(RootContainer(), def).As<PiggyBankWidget>();
    ASSERT_TRUE(widget);
    // The last step goes down from 300 to 20, so the light must also go out again. Progress is
    // measured against the full amount: 100 gold gives 100 / 300, about 0.33, though the widget is
    // already lit.
    for (const auto& [gold, isEnabled] : {std::pair(0, false), {99, false}, {100, true}, {300, true}, {20, false}}) {
        SetGold(gold);
        EXPECT_EQ(widget->IsEnabledProperty->GetValue(), isEnabled) << gold;
        EXPECT_FLOAT_EQ(widget->FillProgressProperty->GetValue(), static_cast<float>(gold) / 300) << gold;
    }
    EXPECT_TRUE(widget->IsFull->GetValue() == false);
    widget->Dispose();
}

// The previous test reads the widget's own values; this one checks that they reach the scene
// object in the bar.
TEST_F(PiggyBankScreensTest, TheBarShowsTheWidgetOnlyFromThePartialStage) {
    ASSERT_EQ(Main()->RightWidgets->Count(), 1);
    const Ref<WidgetBase> widget = Main()->RightWidgets->GetItem(0);
    // The view object arrives some frames after the widget, and the checks below need it.
    RunUntil([&] { return static_cast<bool>(widget->ViewObject); });
    for (const auto& [gold, isShown] : {std::pair(41, false), {99, false}, {100, true}, {300, true}, {0, false}}) {
        SetGold(gold);
        RunFrames(4);
        EXPECT_EQ(widget->IsActiveProperty->GetValue(), isShown) << gold;
        EXPECT_EQ(Ref<SceneObject>(widget->ViewObject)->ActiveInHierarchy(), isShown) << gold;
    }
}

TEST_F(PiggyBankScreensTest, TheStandShowsTheTimerOnlyWhereAsked) {
    const auto data = Resolve<PiggyBankData>();
    const auto withTimer = New<PiggyBankStand>(data, nullptr, "GameCompleteScreen", true, true);
    const auto without = New<PiggyBankStand>(data, nullptr, "PiggyBankWindow", false, false);
    // Both stands watch the same data, so a full bank with a running offer separates them by their
    // settings alone. At 0 there is no offer, and the timer hides even where it was asked for.
    SetGold(300);
    EXPECT_TRUE(withTimer->IsTimerVisibleProperty->GetValue());
    EXPECT_FALSE(without->IsTimerVisibleProperty->GetValue());
    SetGold(0);
    EXPECT_FALSE(withTimer->IsTimerVisibleProperty->GetValue());
    int clicks = 0;
    const auto pressed = New<PiggyBankStand>(data, [&] { ++clicks; }, "Test", false, true);
    pressed->OnClick();
    // A disposed stand must not call back, as its owner may be gone by then. The click after it
    // leaves the count at 1.
    pressed->Dispose();
    pressed->OnClick();
    EXPECT_EQ(clicks, 1);
}

/// Buy-outs through the stand-in store, whose sheet is answered with a tap.
class PiggyBankStoreTest : public PiggyBankScreensTest {
protected:
    // The base fixture has already written the definition and restarted. This start goes further
    // and brings up the saved state and the store.
    PiggyBankStoreTest() { Start(); }

    // The order matters. The store hands over unfinished transactions when it starts, and paying
    // them needs the bank's gold, so the saved state is restored before the store is initialised.
    // Tests call this again to play the next launch of the game.
    void Start() {
        Restart();
        Await(Resolve<IGameStateController>()->RestoreLastState());
        Resolve<IGameStateController>()->SetEnabled(true);
        Resolve<IInAppService>()->Initialize();
        RunFrames(3);
        Await(Controller()->UpdateAvailabilityAsync());
    }
    static Ref<PiggyBankController> Controller() { return Resolve<PiggyBankController>(); }
    static Ref<PiggyBankData> Data() { return Resolve<PiggyBankData>(); }
    static Ref<InAppsController> InApps() { return Resolve<InAppsController>(); }
    // The sheet is looked for in the last root of the scene, so this works only while it is open;
    // UntilSheet comes first.
    static void TapSheet(std::string_view name) { Pointer::Tap(Scene::Current().Roots().back()->Find(name)); }
    static int PlayerGold() { return Gold()->Amount(); }
    // Hides the base method. It moves the device clock and runs frames, which also works with a
    // sheet open.
    void SkipSeconds(int seconds) {
        DeviceClock().Advance(seconds);
        RunFrames();
    }
    // The open sheet takes the input away from the game, and that is the sign waited for.
    void UntilSheet() {
        RunUntil([] { return Input::IsDiverted(); });
    }
    StoreReceipts Receipts() const {
        return FromJson<StoreReceipts>(Json::Parse(ReadFile(Options.DataFolder / "store_receipts.json")));
    }
    // Replaces the store's record behind the game's back, which is how the tests stage a game
    // killed halfway.
    void WriteReceipts(const StoreReceipts& receipts) const {
        WriteFileAtomically(Options.DataFolder / "store_receipts.json", ToJson(receipts).Dump());
    }
    // Runs one purchase to its end. The task cannot be awaited at once, because it waits for the
    // sheet and the sheet waits for the tap; hence start, wait for the sheet, tap, and then await.
    PiggyBankPurchaseResultData BuyOut(std::string_view button = "Buy") {
        const Task<PiggyBankPurchaseResultData> purchase = Controller()->TryPurchaseAsync("Test");
        UntilSheet();
        EXPECT_TRUE(Controller()->IsPurchaseRunning());
        TapSheet(button);
        const PiggyBankPurchaseResultData result = Await(purchase);
        RunSeconds(1);
        return result;
    }
};

TEST_F(PiggyBankStoreTest, ABuyOutBuysTheProductOfItsStageAndPaysTheBankOnce) {
    // The stage picks the product, and the pay-out is whatever the bank holds: 150 for the partial
    // product, not its threshold of 100.
    for (const auto& [amount, product] : {std::pair(150, "piggy_bank_partial"), {300, "piggy_bank_full"}}) {
        SetGold(amount);
        const int gold = PlayerGold();
        const int purchases = InApps()->GetNumPurchases();
        const PiggyBankPurchaseResultData result = BuyOut();
        EXPECT_TRUE(result.IsSucceeded()) << product;
        EXPECT_EQ(result.GainedGoldAmount, amount) << product;
        EXPECT_EQ(PlayerGold(), gold + amount) << product;
        EXPECT_EQ(Data()->Amount(), 0) << product;
        EXPECT_EQ(Data()->Stage(), Stage::Empty) << product;
        EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), 0) << product;
        // The real amount is already 0, while the displayed one keeps the old sum for the coins to
        // fly from.
        EXPECT_EQ(Data()->Gold->DisplayAmount(), amount) << "the coins fly from the bank";
        ASSERT_EQ(InApps()->GetNumPurchases(), purchases + 1) << product;
        EXPECT_EQ(InApps()->GetPurchases().back().ProductId, product);
        EXPECT_TRUE(Receipts().Transactions.back().Finished) << product;
    }
    const int gold = PlayerGold();
    // Another launch must find both transactions finished and deliver neither of them again.
    Start();
    EXPECT_EQ(PlayerGold(), gold);
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_EQ(InApps()->GetNumPurchases(), 2);
}

TEST_F(PiggyBankStoreTest, CancelOrDeclineKeepsTheBank) {
    SetGold(150);
    const int gold = PlayerGold();
    for (const char* button : {"Cancel", "Decline"}) {
        const PiggyBankPurchaseResultData result = BuyOut(button);
        EXPECT_FALSE(result.IsSucceeded()) << button;
        // Cancel and Decline give the same reason, so callers cannot tell them apart by it.
        EXPECT_EQ(result.PurchaseResultData.FailReason, FailReasonType::Other) << button;
        EXPECT_EQ(result.GainedGoldAmount, 0) << button;
        TakeErrors();
    }
    EXPECT_EQ(Data()->Amount(), 150);
    EXPECT_EQ(PlayerGold(), gold);
    EXPECT_FALSE(Controller()->IsPurchaseRunning());
}

TEST_F(PiggyBankStoreTest, TheFullOfferDoesNotLapseWhileItsBuyOutRuns) {
    Controller()->AddGold(300);
    const Task<PiggyBankPurchaseResultData> purchase = Controller()->TryPurchaseAsync("Test");
    UntilSheet();
    // 700 seconds go past the 600-second offer while the sheet is open. Lapsing now would leave a
    // player who then pays for the full bank with 100 gold.
    SkipSeconds(700);
    RunSeconds(2);
    EXPECT_TRUE(Data()->IsFull()) << "the sheet is open";
    TapSheet("Cancel");
    EXPECT_FALSE(Await(purchase).IsSucceeded());
    TakeErrors();
    RunSeconds(1.5);
    EXPECT_EQ(Data()->Amount(), 100) << "an unbought offer whose time is up falls back after the buy-out";
    EXPECT_EQ(Data()->Stage(), Stage::Partial);
}

TEST_F(PiggyBankStoreTest, AKilledBuyOutPaysOnceAfterTheNextStart) {
    // Killed after the delivery's save, before the store heard that it is finished.
    SetGold(150);
    const int gold = PlayerGold();
    BuyOut();
    StoreReceipts receipts = Receipts();
    // The game's save already holds this purchase and just the store's mark is taken back. On the
    // next start the store offers it again, and the game must finish it without paying another
    // 150.
    receipts.Transactions.back().Finished = false;
    WriteReceipts(receipts);
    Start();
    EXPECT_EQ(PlayerGold(), gold + 150);
    EXPECT_EQ(Data()->Amount(), 0);

    // Killed with the sheet answered and nothing delivered: the store has it, the game does not.
    SetGold(300);
    // The 300 gold has to be in the save, because the pay-out after the restart is taken from the
    // restored bank.
    Resolve<IGameStateController>()->Save(true);
    RunSeconds(1);
    receipts = Receipts();
    // The game has never seen this transaction id, so unlike the first case it must be delivered:
    // the bank's 300 gold is paid on top of the earlier 150.
    receipts.Transactions.push_back({"lost", "piggy_bank_full", 0, false});
    WriteReceipts(receipts);
    Start();
    EXPECT_EQ(PlayerGold(), gold + 150 + 300);
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_EQ(Data()->Gold->DisplayAmount(), 0) << "no buy-out runs to fly the coins";
    for (const StoreTransaction& transaction : Receipts().Transactions)
        EXPECT_TRUE(transaction.Finished) << transaction.Id;

    // One more start proves that the late delivery was recorded on both sides. The two purchases
    // are the one bought here and the lost one.
    Start();
    EXPECT_EQ(PlayerGold(), gold + 150 + 300);
    EXPECT_EQ(InApps()->GetNumPurchases(), 2);
}

TEST_F(PiggyBankStoreTest, TheWindowSellsAtTheStoresPricesAndFliesTheGoldFromTheWidget) {
    SetGold(300);
    const int gold = PlayerGold();
    const Ref<WidgetBase> widget = Main()->RightWidgets->GetItem(0);
    // The click's task covers the whole visit, from the bank window to the end of the success
    // window, so it is kept and awaited at the end.
    const Task<> click = widget.As<PiggyBankWidget>()->OnClick();
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<PiggyBankWindow>()); });
    const Ref<PiggyBankWindow> window = Resolve<WindowManager>()->GetWindow<PiggyBankWindow>();
    RunSeconds(1);
    // The sign and the number are joined by a no-break space, so a comparison with a plain space
    // would fail.
    EXPECT_EQ(window->PartialPrice, "$\u00A00.99");
    EXPECT_EQ(window->FullPrice, "$\u00A01.99");
    window->OnPurchaseButtonClick();
    UntilSheet();
    TapSheet("Buy");
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<PiggyBankPurchaseSucceedWindow>()); });
    RunSeconds(1);
    // Closing the success window lets the click finish. The counter is read after that, since its
    // displayed amount catches up with the real one when the coins land.
    Await(Resolve<WindowManager>()->GetWindow<PiggyBankPurchaseSucceedWindow>()->DestroyAsync());
    Await(click);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_EQ(PlayerGold(), gold + 300);
    EXPECT_EQ(Gold()->DisplayAmount(), gold + 300) << "the coins reached the counter";
    EXPECT_EQ(Data()->Gold->DisplayAmount(), 0);
}

} // namespace
} // namespace TansyBrook
