#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/commands/command_executor.h"
#include "core/time/time_provider.h"
#include "drive/pointer.h"
#include "engine/graphs/state_machine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "liveops/subscription/subscription_controller.h"
#include "liveops/subscription/subscription_offer_tasks.h"
#include "liveops/subscription/subscription_window.h"
#include "model/liveops/subscription_data.h"
#include "notices/lock_screen.h"
#include "notices/simple_notices.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Day = 24 * 60 * 60;
// A twelfth of a year of 365 days, in seconds, so 12 * Month in the tests below is exactly such a
// year.
constexpr int Month = 2628000;
constexpr char Monthly[] = "subscription_monthly";

// A price is first brought to one month, and the saving is how far it lies below that of the
// shortest duration, in whole percent. 30.00 for twelve months is 2.50 a month; against 5.00 that
// saves 50.
TEST(SubscriptionSavings, AreMeasuredAgainstTheMonthlyPriceOfTheShortestDuration) {
    using Price = std::optional<SubscriptionDurationPrice>;
    // The savings stand in the order of the durations, one for each, with 0 for the base itself.
    struct Case {
        std::vector<Price> Durations;
        std::vector<int> Savings;
    };
    // An empty optional stands for a duration whose product is not there, which differs from a
    // product with a price of 0.
    const Price none;
    // In the two rounding cases both durations last a month and the first is the base: 1/8 is 12.5
    // percent and becomes 12, 27/200 is 13.5 and becomes 14. Plain rounding up of halves would
    // give 13 for the first.
    for (const Case& c : {
             // 5.00 a month against 30.00 a year, 2.50 a month.
             Case{{Price({5, Month}), Price({30, 12 * Month})}, {0, 50}},
             // The shortest is the base wherever it stands.
             Case{{Price({30, 12 * Month}), Price({5, Month})}, {50, 0}},
             // Halves go to the even number: 12.5 and 13.5.
             Case{{Price({8, Month}), Price({7, Month})}, {0, 12}},
             Case{{Price({200, Month}), Price({173, Month})}, {0, 14}},
             // A duration without a product costs nothing a month, so it saves all.
             Case{{Price({5, Month}), none}, {0, 100}},
             // Without a base price, from no product or no price from the store, nothing is saved.
             Case{{none, none}, {0, 0}},
             Case{{Price({0, Month}), Price({30, 12 * Month})}, {0, 0}},
             Case{{}, {}},
         })
        EXPECT_EQ(SubscriptionSavings(c.Durations), c.Savings) << c.Durations.size();
}

/// The shipped subscription; `gates` replaces the gates of the automatic offers and of the widget.
std::string Definition(std::string_view gates = "[]", bool monthlyEnabled = true) {
    // The doubled braces are literal ones; the placeholders take the monthly switch and then the
    // same gates three times. "[]" is a gate without restrictions, so it is open. This definition
    // gives 100 gold a day, no album and no start reward, which the expected amounts below rely
    // on.
    return fmt::format(R"({{
        "DefaultVariant": "Premium", "Restriction": [],
        "Variants": [{{"Id": "Premium", "Icon": "UI/SubscriptionWindow/SubscriptionIcon",
            "Durations": [
                {{"ProductId": "subscription_monthly", "Duration": "ui.subscription.duration.monthly",
                  "IsPopular": true, "IsEnabled": {}}},
                {{"ProductId": "subscription_yearly", "Duration": "ui.subscription.duration.yearly",
                  "IsProfitable": true, "IsEnabled": true}}],
            "PeriodicReward": {{"Period": 86400, "Rewards": [{{"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 100}}]}}}}],
        "StartGameOfferRestriction": {}, "CoreQuitOfferRestriction": {}, "MainScreenWidgetRestriction": {}}})",
                       monthlyEnabled, gates, gates, gates);
}

class SubscriptionWindowTest : public StoreTest {
protected:
    /// An empty definition keeps the shipped one.
    void Start(std::string_view definition = Definition(), bool store = true) {
        // Written before the start, since the definitions are read while the game starts; a change
        // afterwards would not reach the running one.
        if (!definition.empty())
            WriteContent("Defs/Subscription.json", definition);
        if (store) {
            StartStore();
        } else {
            Restart();
        }
        // Drops what the start itself sent, so that the events taken later belong to the test.
        TakeSentEvents();
    }

    static Ref<SubscriptionController> Controller() { return Resolve<SubscriptionController>(); }
    static Ref<SubscriptionData> Data() { return Resolve<SubscriptionData>(); }
    static int Now() { return Resolve<ITimeProvider>()->GetUtcTime(); }
    template <class T>
    static Ref<T> Open() {
        // Gives an empty handle when no such window is open, so the tests use it both to wait for
        // a window and to check that there is none.
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    // The flag is what the view event later reports as open_type. The opening is awaited, so the
    // window is complete when it is returned.
    Ref<SubscriptionWindow> OpenWindow(bool automatic = false) {
        const auto window = Resolve<IWindowsService>()->GetScreen<SubscriptionWindow>(automatic, "test");
        Await(window->CreateAndActivateAsync());
        return window;
    }
    static std::vector<std::string> OfferViews() { return TakeSentEvents("OfferView"); }
    // Reports to the controller directly, without a purchase or a receipt, for tests that need a
    // subscriber and not the way to become one.
    void Subscribe(bool canceled = false) {
        Controller()->ContinueSubscription(Monthly, Now() + Month, canceled);
        RunFrames();
    }
    // The two frames after the destruction let whatever waits for the closing go on, so its events
    // and the next window are there when the test looks.
    void Close(const Ref<Window>& window) {
        Await(window->DestroyAsync());
        RunFrames(2);
    }
};

TEST_F(SubscriptionWindowTest, EachEnabledDurationHasAButtonWithItsPricesAndSaving) {
    struct Case {
        bool Store, MonthlyEnabled;
        std::vector<std::string> Costs, MonthlyCosts;
        std::vector<int> Profits;
    };
    // The year costs 39.99 / 12 = 3.3325 a month, shown as 3.33. Against 4.99 that is 33.2 percent
    // less, shown as 33.
    for (const Case& c : {
             // The monthly product lasts the window's month, so a month of it costs its price.
             Case{true, true, {"$\u00A04.99", "$\u00A039.99"}, {"$\u00A04.99", "$\u00A03.33"}, {0, 33}},
             // A disabled duration is no base either: the year is then the shortest.
             Case{true, false, {"$\u00A039.99"}, {"$\u00A03.33"}, {0}},
             // No prices before the store is ready: nothing to compare, so nothing saved.
             Case{false, true, {"", ""}, {"", ""}, {0, 0}},
         }) {
        // The game starts anew for each case, because both the definition and the store's presence
        // are settled at a start.
        Start(Definition("[]", c.MonthlyEnabled), c.Store);
        const auto window = OpenWindow();
        std::vector<std::string> costs, monthlyCosts;
        std::vector<int> profits;
        for (const Ref<SubscriptionButtonItem>& button : window->SubscriptionOffers->Items()) {
            costs.push_back(button->Cost);
            monthlyCosts.push_back(button->MonthlyCost);
            profits.push_back(button->Profit);
        }
        EXPECT_EQ(costs, c.Costs) << c.Store << c.MonthlyEnabled;
        EXPECT_EQ(monthlyCosts, c.MonthlyCosts) << c.Store << c.MonthlyEnabled;
        EXPECT_EQ(profits, c.Profits) << c.Store << c.MonthlyEnabled;
        // The buttons follow the order of the definition. With the monthly duration disabled the
        // yearly one moves to the front, and that one is not marked as popular.
        EXPECT_EQ(window->SubscriptionOffers->At(0)->IsPopular, c.MonthlyEnabled);
        Close(window);
    }
}

TEST_F(SubscriptionWindowTest, TheStatusFollowsTheStoresReportsWhileOpen) {
    Start();
    Subscribe(true);
    const auto window = OpenWindow();
    EXPECT_TRUE(window->IsSubscriptionCanceledProperty->GetValue());
    // A cancelled subscription that still runs has a status of its own, so exactly one of the
    // three flags is set and the window can show one text.
    EXPECT_FALSE(window->IsSubscriptionActiveProperty->GetValue());
    EXPECT_FALSE(window->IsSubscriptionInactiveProperty->GetValue());
    TakeErrors(); // the cancellation is logged as news

    // No frame runs between this report and the checks, so the open window has to update its
    // properties during the call.
    Controller()->ContinueSubscription(Monthly, Now() + Month, false);
    EXPECT_TRUE(window->IsSubscriptionActiveProperty->GetValue());
    EXPECT_FALSE(window->IsSubscriptionCanceledProperty->GetValue());
    Close(window);
}

TEST_F(SubscriptionWindowTest, TheBenefitsSelectOneAtATime) {
    Start();
    const auto window = OpenWindow();
    const auto rewards = window->SubscriptionRewards;
    ASSERT_EQ(rewards->Count(), 5);
    // The first benefit is selected at the opening, so the description is not empty before a
    // click.
    EXPECT_EQ(window->SelectedRewardDescriptionProperty->GetValue(), "ui.subscription.window.messageSets");
    rewards->At(3)->OnClick();
    EXPECT_EQ(window->SelectedRewardDescriptionProperty->GetValue(), "ui.subscription.window.messageNoAds");
    // Collected for all five, since the click has to clear the earlier selection as well as set
    // the new one.
    std::vector<bool> selected;
    for (const Ref<SubscriptionRewardItem>& item : rewards->Items())
        selected.push_back(item->IsSelected());
    EXPECT_THAT(selected, ElementsAre(false, false, false, true, false));
    Close(window);
}

TEST_F(SubscriptionWindowTest, EachOpeningCountsAViewAndSendsItOnceClosed) {
    Start();
    for (int opening = 1; opening <= 2; ++opening) {
        const auto window = OpenWindow(opening == 2);
        // The counter goes up at the opening, before anything is sent, and goes on from one window
        // to the next, so the event can carry the number of its own view.
        EXPECT_EQ(Data()->OfferViewCounter, opening);
        EXPECT_TRUE(OfferViews().empty()) << "not while it is open";
        Close(window);
        const std::vector<std::string> views = OfferViews();
        // Taking the events emptied the list, so each round sees one event; two would mean that a
        // window reported itself twice.
        ASSERT_EQ(views.size(), 1u) << opening;
        EXPECT_THAT(views[0], HasSubstr(fmt::format("popup_counter={}", opening)));
        EXPECT_THAT(views[0], HasSubstr(opening == 2 ? "open_type=Auto" : "open_type=Manual"));
        EXPECT_THAT(views[0], HasSubstr("offer_id=Premium"));
    }
}

TEST_F(SubscriptionWindowTest, WithoutTheStoreAPurchaseTellsOfNoInternetAndTheWindowStays) {
    // Only the store is missing here; the window still opens and shows its buttons, with no
    // prices.
    Start(Definition(), false);
    const auto window = OpenWindow();
    // The second button is the yearly one, so the product in the event below tells the chosen
    // duration from the first in the list.
    window->SubscriptionOffers->At(1)->OnButtonClick();
    RunSeconds(1);
    const auto notice = Open<NoInternetWindow>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->ErrorCode, "LSO");
    EXPECT_FALSE(window->IsDestroyed());
    // The attempt is over although the window stays, so another click can start a new purchase.
    EXPECT_FALSE(window->IsProcessing());
    Close(notice);
    Close(window);
    const std::vector<std::string> views = OfferViews();
    ASSERT_EQ(views.size(), 1u);
    // The event waits for the closing, and by then it holds the outcome and the product of the
    // attempt.
    EXPECT_THAT(views[0], HasSubstr("result=Failed"));
    EXPECT_THAT(views[0], HasSubstr("product_id=subscription_yearly"));
}

TEST_F(SubscriptionWindowTest, ADeclinedUnreachableOrStalledStoreTellsWhyAndLocksNothing) {
    for (const FailingStore& store : FailingStores) {
        WriteContent("Defs/Subscription.json", Definition());
        // The steps of Start are repeated here by hand because the store needs the settings of the
        // failing case.
        StartStore(store.Settings);
        TakeSentEvents();
        const auto window = OpenWindow();
        window->SubscriptionOffers->At(0)->OnButtonClick();
        FailPurchase(store);
        EXPECT_EQ(static_cast<bool>(Open<NoInternetWindow>()), store.IsNoInternet) << store.Settings;
        if (store.IsNoInternet)
            EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "LSO");
        // A failed purchase must take down the lock screen and give the input back. If either
        // stayed, the player could not even close the notice.
        EXPECT_EQ(Open<LockScreen>(), nullptr) << store.Settings;
        EXPECT_FALSE(Input::IsDiverted()) << store.Settings;
        EXPECT_FALSE(window->IsDestroyed()) << store.Settings;
        EXPECT_FALSE(window->IsProcessing()) << store.Settings;
        EXPECT_FALSE(Data()->HasSubscription()) << store.Settings;
        // The notice lies over the window and is closed first; the window's view event comes after
        // that.
        Close(FailureNotice());
        Close(window);
        EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("result=Failed"))) << store.Settings;
    }
}

TEST_F(SubscriptionWindowTest, AnAutomaticOfferWaitsForItsPurchaseAndPaysOnce) {
    // The shipped definition is kept, because the payment expected below includes a start reward
    // and the test's own definition has none.
    Start("");
    const int gold = Gold()->Amount();
    // Held and not awaited: the command ends with the offer, and the test still has to buy in it.
    Task<> offer = Resolve<CommandExecutor>()->ExecuteAsync<ShowSubscriptionOfferCommand>("premium_picture");
    RunUntil([] { return static_cast<bool>(Open<SubscriptionWindow>()); });
    Ref<SubscriptionWindow> window = Open<SubscriptionWindow>();
    RunSeconds(0.5);
    window->SubscriptionOffers->At(0)->OnButtonClick();
    // Diverted input shows that the store's sheet is up. The sheet is the last root of the scene,
    // and the tap on it answers the purchase.
    RunUntil([] { return Input::IsDiverted(); });
    Pointer::Tap(Scene::Current().Roots().back()->Find("Buy"));
    RunUntil([] { return static_cast<bool>(Open<PurchaseSucceedWindow>()); });
    // The money is paid, but the window counts as busy until the success notice is closed, so it
    // cannot be used for a second purchase meanwhile.
    EXPECT_TRUE(window->IsProcessing());
    EXPECT_FALSE(offer.IsCompleted()) << "the purchase is still presented";
    // Closing the notice is what lets the offer end; the offer window then closes without further
    // help, and the awaited command completes.
    Close(Open<PurchaseSucceedWindow>());
    Await(offer);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_TRUE(Data()->HasSubscription());
    EXPECT_EQ(Gold()->Amount(), gold + 1000 + 500) << "the start and the first period";

    // The store reports it again at the next start, and nothing is paid twice.
    window = nullptr;
    // Both handles of the old run are let go before the restart, so nothing of it is kept alive
    // into the new one.
    offer = {};
    StartStore();
    EXPECT_TRUE(Data()->HasSubscription());
    EXPECT_EQ(Gold()->Amount(), gold + 1500);
}

TEST_F(SubscriptionWindowTest, TheAutomaticOffersNoteTheirShowingOnlyWhenTheirGateOpens) {
    // This gate opens for players without a subscription, and Subscribe then shuts it for both
    // offers.
    Start(Definition(R"([{"$Type": "SubscriptionRestrictionDef", "HasSubscription": false}])"));
    Subscribe();
    // Both tasks share a base, so one loop can run them. They are awaited right away, since with a
    // shut gate no window opens and there is nothing to wait for.
    for (const Ref<ShowSubscriptionOfferTask>& task :
         {Ref<ShowSubscriptionOfferTask>(RootContainer().Create<ShowSubscriptionOfferOnGameStartTask>()),
          Ref<ShowSubscriptionOfferTask>(RootContainer().Create<ShowSubscriptionOfferOnCoreQuitTask>())}) {
        Await(task->RunAsync({}, {}));
        EXPECT_FALSE(Open<SubscriptionWindow>());
    }
    // An offer that was not shown leaves no trace. Otherwise it would delay the next one and use
    // up the allowed number of showings.
    EXPECT_EQ(Controller()->LastSubscriptionOfferOnGameStartTime(), 0);
    EXPECT_EQ(Controller()->LastSubscriptionOfferOnCoreQuitTime(), 0);
    EXPECT_EQ(Controller()->AutoShowSubscriptionCount(), 0);

    Start(Definition());
    // Read before the task begins, because the time is noted ahead of the window and has to equal
    // this moment.
    const int now = Now();
    const Task<> start = RootContainer().Create<ShowSubscriptionOfferOnGameStartTask>()->RunAsync({}, {});
    RunUntil([] { return static_cast<bool>(Open<SubscriptionWindow>()); });
    EXPECT_EQ(Controller()->LastSubscriptionOfferOnGameStartTime(), now) << "noted before the window opens";
    EXPECT_EQ(Controller()->AutoShowSubscriptionCount(), 1);
    // The window has to go first: the task waits for it, and awaiting the task before would not
    // end.
    Close(Open<SubscriptionWindow>());
    Await(start);
    const Task<> quit = RootContainer().Create<ShowSubscriptionOfferOnCoreQuitTask>()->RunAsync({}, {});
    RunUntil([] { return static_cast<bool>(Open<SubscriptionWindow>()); });
    EXPECT_EQ(Controller()->LastSubscriptionOfferOnCoreQuitTime(), now);
    // Both kinds of offer add to the same counter, while each notes its time in a field of its
    // own.
    EXPECT_EQ(Controller()->AutoShowSubscriptionCount(), 2);
    EXPECT_THAT(Open<SubscriptionWindow>()->SubscriptionOffers->Items(), testing::SizeIs(2));
    Close(Open<SubscriptionWindow>());
    Await(quit);
    EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("open_type=Auto"), HasSubstr("open_type=Auto")));
}

TEST_F(SubscriptionWindowTest, TheStartPaysWholePeriodsInTheirWindow) {
    Start();
    // Makes a new task for each run, as each start of the game would.
    const auto run = [] { return RootContainer().Create<ShowPeriodicSubscriptionRewardTask>()->RunAsync({}, {}); };
    // Ends quietly for a player without a subscription, although the controller's own
    // TryAccruePeriodicReward throws in that case.
    Await(run());
    EXPECT_FALSE(Open<SubscriptionPeriodicRewardWindow>()) << "no subscription";
    Subscribe();
    const int gold = Gold()->Amount();
    const int since = Data()->LastPeriodicRewardTime;

    // Ten seconds short of a day. The frames that follow let the game take over the device clock's
    // new time before the task asks for it.
    DeviceClock().Advance(Day - 10);
    RunFrames();
    Await(run());
    EXPECT_FALSE(Open<SubscriptionPeriodicRewardWindow>()) << "less than a period";
    EXPECT_EQ(Data()->LastPeriodicRewardTime, since);

    // The steps add up to 86390 + 86420 = 172810 seconds, two days and ten seconds, since the
    // first try did not move the stored time. That makes two periods of 100 gold.
    DeviceClock().Advance(Day + 20);
    RunFrames();
    const Task<> task = run();
    RunUntil([] { return static_cast<bool>(Open<SubscriptionPeriodicRewardWindow>()); });
    const auto window = Open<SubscriptionPeriodicRewardWindow>();
    EXPECT_EQ(window->TitleLocalizationKeyProperty->GetValue(), "ui.subscription.reward.title");
    // The test's definition gives gold alone, so the window has no albums to announce.
    EXPECT_EQ(window->CollectionsCount, 0);
    // Already paid while the window is still open: closing it is not what grants the reward.
    EXPECT_EQ(Gold()->Amount(), gold + 200) << "two whole periods";
    Close(window);
    Await(task);
}

TEST_F(SubscriptionWindowTest, TheGraphsActionsOfferAndAsk) {
    Start();
    // The graph starts in Ask, which sends No for a player without a subscription and so leads to
    // Offer. Done is sent by the window's closing. Held can be reached from Ask alone, which the
    // last check uses.
    const auto fsm = Instantiate(R"({"StateMachine": {"States": {
        "Ask": {"Actions": [{"$Type": "CheckSubscriptionAction", "HaveSubscriptionEvent": "Yes", "NoSubscriptionEvent": "No"}],
                "Transitions": {"Yes": "Held", "No": "Offer"}},
        "Offer": {"Actions": [{"$Type": "ShowSubscriptionWindowAction", "FinishEvent": "Done"}],
                  "Transitions": {"Done": "Shown"}},
        "Shown": {}, "Held": {}}}})")
                         ->GetComponent<Engine::StateMachine>();
    RunUntil([] { return static_cast<bool>(Open<SubscriptionWindow>()); });
    EXPECT_EQ(fsm->ActiveStateName(), "Offer");
    // The graph's offer notes the same time as the one after a core quit, so the restrictions that
    // read it also hold back an offer that follows.
    EXPECT_EQ(Controller()->LastSubscriptionOfferOnCoreQuitTime(), Now());
    EXPECT_EQ(Controller()->AutoShowSubscriptionCount(), 0) << "not counted as an automatic offer";
    Close(Open<SubscriptionWindow>());
    EXPECT_EQ(fsm->ActiveStateName(), "Shown");

    Subscribe();
    // Switching the machine off and on starts it again from Ask. The player now has a
    // subscription, so the answer is Yes and no window opens on the way to Held.
    fsm->SetEnabled(false);
    fsm->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(fsm->ActiveStateName(), "Held");
}

} // namespace
} // namespace TansyBrook
