/*
 * Opens the bank through game commands and checks what it lists, how it formats bonuses and how it
 * reports a store that fails. Each test starts the store with a configuration, opens the window,
 * lets time run for it to appear and then presses its buttons by calling their handlers. Store
 * failures show in different places: before opening they replace the bank with a notice, and
 * during a purchase they put the notice over a bank that stays.
 */
#include "monetisation/bank/bank_window.h"

#include "core/commands/command_executor.h"
#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "library/show_levels_feed_window_command.h"
#include "monetisation/bank/bank_commands.h"
#include "monetisation/bank/bank_items.h"
#include "monetisation/in_apps/in_app_service.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "persistence/game_state_controller.h"
#include "services/localization/localization_service.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BankTest : public StoreTest {
protected:
    BankTest() { Start(); }

    // Discards the events of the start, so a test sees only those it causes itself.
    void Start(std::string_view config = "{}") {
        StartStore(config);
        TakeSentEvents();
    }
    // Goes through the command as the game does, so the store check runs too. The result is null
    // when the command opened a notice instead of the bank.
    Ref<BankWindow> OpenBank(std::string source = "Test", bool showFlowRewards = true) {
        Resolve<CommandExecutor>()->Execute<ShowNotEnoughCoinsDialogCommand>(
            New<BankWindow::BankContext>(source, BankWindow::CloseCallback{}, showFlowRewards));
        RunSeconds(1.5);
        return Resolve<WindowManager>()->GetWindow<BankWindow>();
    }
    // Turns a list into product ids for comparison; an item that is not a pack, such as the button
    // that expands the list, reads as "forward".
    static std::vector<std::string> ProductsOf(const Collection<IPageContext>& list) {
        std::vector<std::string> ids;
        for (const Ref<IPageContext>& item : list)
            ids.push_back(item.Is<PackItem>() ? item.As<PackItem>()->Def->ProductId : "forward");
        return ids;
    }
};

TEST_F(BankTest, TheShortListThenEveryPackByPriority) {
    const Ref<BankWindow> bank = OpenBank();
    ASSERT_TRUE(bank);
    EXPECT_THAT(ProductsOf(*bank->Packs), ElementsAre("booster_bundle", "gold_huge"));
    EXPECT_THAT(ProductsOf(*bank->MiniPacks), ElementsAre("gold_large", "gold_small", "forward"));
    // Expanding removes the forward item and puts gold_medium in its place by priority, between
    // large and small.
    bank->OnForwardButtonClick();
    EXPECT_TRUE(bank->IsExpandedProperty->GetValue());
    EXPECT_THAT(ProductsOf(*bank->MiniPacks), ElementsAre("gold_large", "gold_medium", "gold_small"));

    const Ref<PackItem> bundle = bank->Packs->At(0).As<PackItem>();
    // A bundle has no single amount to show, so its gold is listed among the bonuses.
    EXPECT_EQ(bundle->Amount, 0);
    EXPECT_EQ(bundle->Bonuses->Count(), 4); // gold, two boosters and the coupons
    EXPECT_EQ(bundle->Cost, "$ <b>6.99</b>");
    const Ref<PackItem> huge = bank->Packs->At(1).As<PackItem>();
    EXPECT_EQ(huge->Amount, 7000);
    EXPECT_TRUE(huge->HasBestPrice);
    EXPECT_FALSE(huge->IsMostPopular);
    EXPECT_EQ(huge->CashbackCoupons, 0);

    bank->OnCloseButtonClick();
    // The event carries the bank's result, so it is looked for once the window has had time to
    // close.
    RunSeconds(1);
    EXPECT_THAT(TakeSentEvents(), testing::Contains(HasSubstr("BankOpen result=None location=Test product_id=none")));
}

// 3725 seconds are 3600 + 2 * 60 + 5. In 3605 the minutes are zero and their part is left empty
// between its separators, hence the two spaces.
TEST_F(BankTest, TimedBonusesReadHoursMinutesAndSeconds) {
    const auto& texts = *Resolve<ILocalizationService>();
    EXPECT_EQ(TimedBonusItem::FormatDuration(texts, 3725), "1 h 2 m 5 s");
    EXPECT_EQ(TimedBonusItem::FormatDuration(texts, 3605), "1 h  5 s");
    EXPECT_EQ(TimedBonusItem::FormatDuration(texts, 45), "45 s");
}

TEST_F(BankTest, APriceMissingFromTheStoreFailsTheListAndKeepsWhatCameBefore) {
    // The table must be in place before Start() reads it. It prices only booster_bundle, which is
    // listed first, so the list breaks off at gold_huge and keeps that one pack.
    WriteContent("Standins/StorePrices.json", R"({"booster_bundle": {"Title": "B", "Prices": {"USD": 6.99}}})");
    Start();
    const Ref<BankWindow> bank = OpenBank();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The store has no price for the bank's product gold_huge")));
    EXPECT_THAT(ProductsOf(*bank->Packs), ElementsAre("booster_bundle"));
}

TEST_F(BankTest, WithoutAStoreEveryBankSaysSoAndOpensNothing) {
    // A start of 30 seconds outlasts the 1.5 that OpenBank() waits, so a slow store and a failed
    // one must look the same to the player.
    for (const char* config : {R"({"StartSeconds": 30})", R"({"FailToStart": true})"}) {
        Start(config);
        TakeMessages();
        EXPECT_FALSE(OpenBank()) << config;
        const Ref<NoInternetWindow> notice = Resolve<WindowManager>()->GetWindow<NoInternetWindow>();
        ASSERT_TRUE(notice) << config;
        EXPECT_EQ(notice->ErrorCode, "SIW");
    }
}

TEST_F(BankTest, GoldLackingWithNoSourceStillOpensTheBank) {
    Resolve<CommandExecutor>()->Execute<ShowNotEnoughResourcesWindowCommand>(ResourceType::Gold);
    RunSeconds(1.5);
    EXPECT_TRUE(Resolve<WindowManager>()->GetWindow<BankWindow>());
    // Gold leads to the bank, but a resource without a window of its own throws instead of being
    // ignored.
    EXPECT_THROW(Resolve<CommandExecutor>()->Execute<ShowNotEnoughResourcesWindowCommand>(ResourceType::Energy),
                 std::out_of_range);
    EXPECT_THROW(New<BankWindow>(nullptr), std::invalid_argument);
}

TEST_F(BankTest, AnUnreachableStoreShowsBWAndKeepsTheBank) {
    Start(R"({"Unreachable": true})");
    // Ready, but the check before the purchase finds no connection.
    const Ref<BankWindow> bank = OpenBank();
    ASSERT_TRUE(bank);
    bank->Packs->At(0).As<PackItem>()->OnClick();
    // Leaves the connection check time to give up before the notice is looked for.
    RunSeconds(8);
    const Ref<NoInternetWindow> notice = Resolve<WindowManager>()->GetWindow<NoInternetWindow>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->ErrorCode, "BW");
    // The result is already set while the bank remains open, and dismissing the notice does not
    // close it.
    EXPECT_EQ(bank->Result(), BankWindow::ResultType::PaymentFailed);
    notice->OnOkButtonClick();
    RunSeconds(1);
    EXPECT_FALSE(bank->IsDestroyed());
    TakeMessages();
}

} // namespace

} // namespace TansyBrook
