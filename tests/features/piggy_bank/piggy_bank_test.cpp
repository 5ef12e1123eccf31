#include "defs/piggy_bank/piggy_bank_def.h"
#include "defs/records/widgets_def.h"
#include "features/piggy_bank/piggy_bank_controller.h"
#include "features/piggy_bank/piggy_bank_widget.h"
#include "features/piggy_bank/piggy_bank_window.h"
#include "model/piggy_bank/piggy_bank_data.h"
#include "model/piggy_bank/piggy_bank_stand.h"
#include "model/resources/resources_data.h"
#include "model/rewards/rewards_controller.h"
#include "notices/simple_notices.h"
#include "support/main_screen_test.h"
#include "support/model_test.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr std::string_view Bank = R"({"PartialAmount": 100, "FullAmount": 300, "FullDurationSeconds": 600,
    "PiggyBankPartialProductId": "piggy_bank_partial", "PiggyBankFullProductId": "piggy_bank_full"})";

using Stage = PiggyBankStageType;

class PiggyBankTest : public ModelTest {
protected:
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
    Controller()->SetGold(250);
    const Ref<PiggyBankGoldRewardDef> reward = Controller()->CalculateReward(80);
    EXPECT_EQ(reward->Amount(), 50);
    EXPECT_EQ(reward->ExcessAmount, 30);
    EXPECT_EQ(reward->GetTotalAmount(), 80);
    EXPECT_EQ(reward->Tags, std::vector<std::string>{"Core"});
    EXPECT_EQ(reward->ToString(), "[Type=PiggyBankGoldRewardDef, Amount=50, ExcessAmount=30]");
    EXPECT_EQ(Data()->Amount(), 250) << "the share reaches the bank only when applied";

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
    EXPECT_EQ(Controller()->AddGold(80), 50);
    EXPECT_EQ(Data()->Amount(), 300);
    EXPECT_EQ(Data()->Stage(), Stage::Full);
    EXPECT_TRUE(Data()->IsFull());
    const int end = Now() + 600;
    EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), end);
    EXPECT_EQ(Data()->FullOfferFinishTimeProperty->GetValue(), DateTime::FromUnixSeconds(end));

    SkipSeconds(100);
    EXPECT_EQ(Controller()->AddGold(40), 0);
    EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), end) << "a full bank does not restart its offer";
}

TEST_F(PiggyBankTest, AnUnboughtFullOfferFallsBackToPartial) {
    Controller()->AddGold(300);
    SkipSeconds(597);
    RunSeconds(1.5);
    EXPECT_TRUE(Data()->IsFull());
    SkipSeconds(3);
    RunSeconds(1.5);
    EXPECT_EQ(Data()->Amount(), 100);
    EXPECT_EQ(Data()->Stage(), Stage::Partial);
    EXPECT_EQ(Data()->FullOfferFinishTimeUtc(), 0);
}

TEST_F(PiggyBankTest, AFullOfferThatEndedWhileClosedFallsBackAtTheStart) {
    Controller()->AddGold(300);
    SaveAndRestart(300);
    EXPECT_TRUE(Data()->IsFull()) << "a running offer survives a restart";
    Await(Controller()->UpdateAvailabilityAsync());
    EXPECT_TRUE(Data()->IsFull());

    SaveAndRestart(400);
    EXPECT_EQ(Data()->Stage(), Stage::Full);
    Await(Resolve<Container>()->Create<UpdatePiggyBankAvailabilityTask>()->RunAsync({}, {}));
    EXPECT_EQ(Data()->Amount(), 100);
    EXPECT_EQ(Data()->Stage(), Stage::Partial);
    EXPECT_EQ(Data()->Save().FullOfferFinishTimeUtc, 0);
}

TEST_F(PiggyBankTest, APayOutGivesTheGoldAndSurvivesARestart) {
    Controller()->SetGold(150);
    const int gold = PlayerGold();
    EXPECT_EQ(Controller()->PayOut(), 150);
    EXPECT_EQ(PlayerGold(), gold + 150);
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_EQ(Data()->Stage(), Stage::Empty);
    EXPECT_EQ(Data()->Gold->DisplayAmount(), 150) << "the coins fly from the bank";
    SaveAndRestart();
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_EQ(PlayerGold(), gold + 150);
}

TEST_F(PiggyBankTest, TheRewardReachesOnlyAnAvailableBank) {
    Resolve<RewardsController>()->Apply(Controller()->CalculateReward(40), {"LevelCompleted", "reward"});
    EXPECT_EQ(Data()->Amount(), 40);

    WriteContent("Defs/PiggyBank.json", R"({"FullAmount": 300, "Restrictions": [{"$Type": "BoolRestrictionDef"}]})");
    Restart();
    Await(Controller()->UpdateAvailabilityAsync());
    EXPECT_FALSE(Data()->IsAvailable());
    Resolve<RewardsController>()->Apply(Controller()->CalculateReward(40), {"LevelCompleted", "reward"});
    EXPECT_EQ(Data()->Amount(), 0);
    EXPECT_THAT(TakeMessages(), testing::Contains("Ignore PiggyBank Gold reward. PiggyBank is not available."));
}

TEST_F(PiggyBankTest, WithoutAStoreABuyOutFailsAndKeepsTheBank) {
    Controller()->AddGold(300);
    const PiggyBankPurchaseResultData result = Await(Controller()->TryPurchaseAsync("Test"));
    EXPECT_FALSE(result.IsSucceeded());
    EXPECT_EQ(result.PurchaseResultData.FailReason, FailReasonType::NoInternet);
    EXPECT_EQ(result.GainedGoldAmount, 0);
    EXPECT_EQ(Data()->Amount(), 300);
    EXPECT_FALSE(Controller()->IsPurchaseRunning());
}

class PiggyBankScreensTest : public MainScreenTest {
protected:
    PiggyBankScreensTest() {
        WriteContent("Defs/PiggyBank.json", Bank);
        Restart();
        Await(Resolve<IPiggyBankController>()->UpdateAvailabilityAsync());
    }
    static void SetGold(int amount) { Resolve<ICheatablePiggyBankController>()->SetGold(amount); }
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
        EXPECT_EQ(window->PartialPrice, "$0.99");
        window->OnCloseButtonClick();
        EXPECT_EQ(Await(window->UntilClosed()).Result, PiggyBankWindowResultType::Cancelled);
    }
}

TEST_F(PiggyBankScreensTest, AFailedBuyOutLeavesTheWindowOpenAndADestroyedOneAnswers) {
    SetGold(150);
    const auto window = OpenWindow();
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

    const Task<PiggyBankWindowResult> closed = window->UntilClosed();
    Await(window->DestroyAsync());
    EXPECT_EQ(Await(closed).Result, PiggyBankWindowResultType::Cancelled);
}

TEST_F(PiggyBankScreensTest, TheWidgetLightsFromThePartialStage) {
    const auto def = New<WidgetDef>();
    def->WidgetType = WidgetType::PiggyBank;
    const auto widget = WidgetBase::Create(RootContainer(), def).As<PiggyBankWidget>();
    ASSERT_TRUE(widget);
    for (const auto& [gold, isEnabled] : {std::pair(0, false), {99, false}, {100, true}, {300, true}, {20, false}}) {
        SetGold(gold);
        EXPECT_EQ(widget->IsEnabledProperty->GetValue(), isEnabled) << gold;
        EXPECT_FLOAT_EQ(widget->FillProgressProperty->GetValue(), static_cast<float>(gold) / 300) << gold;
    }
    EXPECT_TRUE(widget->IsFull->GetValue() == false);
    widget->Dispose();
}

TEST_F(PiggyBankScreensTest, TheStandShowsTheTimerOnlyWhereAsked) {
    const auto data = Resolve<PiggyBankData>();
    const auto withTimer = New<PiggyBankStand>(data, nullptr, "GameCompleteScreen", true, true);
    const auto without = New<PiggyBankStand>(data, nullptr, "PiggyBankWindow", false, false);
    SetGold(300);
    EXPECT_TRUE(withTimer->IsTimerVisibleProperty->GetValue());
    EXPECT_FALSE(without->IsTimerVisibleProperty->GetValue());
    SetGold(0);
    EXPECT_FALSE(withTimer->IsTimerVisibleProperty->GetValue());
    int clicks = 0;
    const auto pressed = New<PiggyBankStand>(data, [&] { ++clicks; }, "Test", false, true);
    pressed->OnClick();
    pressed->Dispose();
    pressed->OnClick();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace TansyBrook
