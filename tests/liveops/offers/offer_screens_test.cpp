/*
 * Plays the offer screens through a running scene: the offer window, the starter pack's widget,
 * the adventure's bar and the crossed-out price. Most tests start the store, complete three levels
 * so that the starter pack begins, open its window, press its buttons and then compare the
 * window's result, the gold and the events sent. A window's result and its lifetime are separate:
 * a failed purchase gives a result while the window stays open, and the OfferView event goes out
 * once the window is gone. Sent events are emptied as they are read, so the order of the reads
 * matters.
 */
#include <gmock/gmock.h>

#include "binding/scene/data_context.h"
#include "catalogue/collections/levels_collection_data.h"
#include "defs/records/widgets_def.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "liveops/events/events_controller.h"
#include "liveops/offers/offer_event_window.h"
#include "liveops/offers/offer_widgets.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "notices/lock_screen.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "rewards/reward_item.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The rows agree with dividing the price by the share left after the discount, rounding up to a
// whole unit and taking off 0.01. So 1.99 at 70% is 1.99 / 0.3 = 6.63, up to 7, shown as 6.99.
TEST(OfferFakeCost, IsThePriceRaisedByTheDiscountToTheNextPriceEndingIn99) {
    struct Case {
        double Price;
        int Discount;
        double FakePrice;
    };
    // Whole prices are the edge: 2.00 at 50% is exactly 4.00 and gives 3.99, and 5.00 without a
    // discount even drops to 4.99, while 4.99 stays as it is.
    for (const Case& c : {Case{2.00, 50, 3.99}, Case{4.99, 0, 4.99}, Case{5.00, 0, 4.99}, Case{1.99, 70, 6.99}}) {
        const auto fake = OfferFakeCostMetadata(
            StoreProductMetadata{.IsoCurrencyCode = "USD", .LocalizedPrice = c.Price}, c.Discount);
        // Stops here when empty, since the next line reads through the optional.
        ASSERT_TRUE(fake);
        EXPECT_DOUBLE_EQ(fake->LocalizedPrice, c.FakePrice) << c.Price << " at " << c.Discount << "%";
    }
    EXPECT_FALSE(OfferFakeCostMetadata(std::nullopt, 50)) << "no price, none to cross out";
    // At 100% no share of the price is left to divide by. That is an error in the definitions and
    // throws, whereas a missing price is an ordinary empty answer.
    EXPECT_THROW(OfferFakeCostMetadata(StoreProductMetadata{.LocalizedPrice = 1}, 100), std::invalid_argument);
}

// The helpers look objects up again at each call instead of keeping them, because a test may start
// the store several times and the objects of an earlier start must not be used after the next.
class OfferScreensTest : public StoreTest {
protected:
    // The order counts: the update starts the starter pack only if it already finds three
    // completed levels. A test that needs the time before the offer calls StartStore itself.
    void Start(std::string_view store = "{}") {
        StartStore(store);
        Resolve<LevelsCollectionData>()->Stats.Completed = 3;
        Resolve<IEventsController>()->UpdateEvents();
        // Drops what the start itself sent, so that the tests can count OfferView events from
        // none.
        TakeSentEvents();
    }
    // Null when the offer is not running, so the tests also use it to ask whether the pack can
    // still be had.
    static Ref<OfferEventData> StarterPack() {
        return Resolve<EventsData>()->FindEvent("StarterPackOfferEvent").As<OfferEventData>();
    }
    // Null when no window of that type is open; the conditions given to RunUntil and the checks
    // that nothing opened rely on it.
    template <class T>
    static Ref<T> Open() {
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    // The arguments come back in the OfferView event: true as open_type=Auto and the context as
    // purchase_placement=auto. The helper's task gives just the interface, so the concrete window
    // is fetched from the manager afterwards.
    Ref<GenericOfferEventWindow> ShowStarterPack() {
        const Task<Ref<IOfferEventWindow>> shown =
            OfferEventWindowsHelper::ShowOfferWindow(StarterPack(), true, "auto", Resolve<IWindowsService>());
        Await(shown);
        RunSeconds(0.5);
        return Open<GenericOfferEventWindow>();
    }
    // Waits for the destruction and then two frames more, so that code waiting for the window to
    // go has run before the caller checks its effects.
    void Close(const Ref<Window>& window) {
        Await(window->DestroyAsync());
        RunFrames(2);
    }
    // Takes the events out: a second call returns just those sent since the first. Tests that make
    // several checks keep the list in a variable.
    static std::vector<std::string> OfferViews() { return TakeSentEvents("OfferView"); }
    // Puts each reward as its icon and amount, such as "brush 3", in the collection's order, so
    // one matcher checks content, amounts and order together.
    static std::vector<std::string> Items(const Collection<RewardItem>& items) {
        std::vector<std::string> texts;
        for (const Ref<RewardItem>& item : items.Items())
            texts.push_back(item->IconName + " " + std::to_string(item->Amount));
        return texts;
    }
    /// Taps the stand-in store's sheet.
    void OnSheet(const std::string& button) {
        // Diverted input is the sign that the sheet is up. Without the wait the last root could
        // still be one of the game's own, and the button would be sought there.
        RunUntil([] { return Input::IsDiverted(); });
        Pointer::Tap(Scene::Current().Roots().back()->Find(button));
    }
};

TEST_F(OfferScreensTest, TheWindowShowsTheStarterPacksRewardsPricesAndTime) {
    Start();
    const Ref<GenericOfferEventWindow> window = ShowStarterPack();
    ASSERT_TRUE(window);
    Shot("starter_pack_offer");
    EXPECT_EQ(window->TitleKey, "offers.starter_pack.title");
    EXPECT_EQ(window->Discount, 70);
    EXPECT_EQ(window->GoldReward, 1500);
    // Zero stands for no main reward; the gold is not promoted in its place.
    EXPECT_EQ(window->MainReward, 0) << "nothing is tagged Main";
    EXPECT_THAT(Items(*window->BoosterRewards), ElementsAre("brush 3", "bucket 3", "search 3"));
    // The minor rewards are all that are not the main one, gold included, so the boosters appear
    // in both lists.
    EXPECT_THAT(Items(*window->MinorRewards), ElementsAre("gold 1500", "brush 3", "bucket 3", "search 3"));
    EXPECT_THAT(Items(*window->DiscountBaseRewards), testing::IsEmpty());
    // A no-break space stands between the sign and the amount; a plain space would not match.
    EXPECT_EQ(window->Cost, "$\u00A01.99");
    // The crossed-out price follows from the two values above: 1.99 at 70% off gives 6.99.
    EXPECT_EQ(window->FakeCost, "$\u00A06.99");
    EXPECT_EQ(window->Gold, Gold());
    EXPECT_EQ(window->EndTimeProperty, StarterPack()->EndTimeProperty) << "the offer's own, not a copy";

    const Task<OfferEventWindowResult> result = window->UntilResult();
    window->OnCloseButtonClick();
    RunSeconds(1);
    EXPECT_EQ(Await(result), OfferEventWindowResult::Closed);
    // Read once into a variable, since reading empties the list and four checks follow.
    const std::vector<std::string> views = OfferViews();
    ASSERT_EQ(views.size(), 1u) << "sent once, when the window is gone";
    EXPECT_THAT(views[0], HasSubstr("offer_id=StarterPackOfferEvent"));
    // Closing without a purchase attempt is reported as None, though the window's own result is
    // Closed.
    EXPECT_THAT(views[0], HasSubstr("result=None"));
    EXPECT_THAT(views[0], HasSubstr("open_type=Auto"));
    EXPECT_THAT(views[0], HasSubstr("purchase_placement=auto"));
}

// One product carries the three tags, with gold listed twice under Base, to show where equal
// rewards are merged and where they are not.
TEST_F(OfferScreensTest, TaggedRewardsAreGroupedAndTheMainOneStandsApart) {
    // Written before the start, so that the definitions are loaded with this product in place of
    // the usual one.
    WriteContent("Defs/InApps.json", R"({"Products": [{"Id": "com.varnholtgames.thimblecourt.starterpack",
        "Type": "NonConsumable", "Sku": {"Android": [{"Sku": "com.varnholtgames.thimblecourt.starterpack"}]},
        "Rewards": [{"$Type": "ResourceRewardDef", "ResourceType": "Star", "Amount": 5, "Tags": ["Main"]},
                    {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 100, "Tags": ["Base"]},
                    {"$Type": "BoosterRewardDef", "BoosterType": "Bomb", "Amount": 2, "Tags": ["Bonus"]},
                    {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": 50, "Tags": ["Base"]}]}]})");
    Start();
    const Ref<GenericOfferEventWindow> window = ShowStarterPack();
    ASSERT_TRUE(window);
    // Equal rewards of one group are added up: 100 + 50 = 150 gold.
    EXPECT_THAT(Items(*window->DiscountBaseRewards), ElementsAre("gold 150"));
    EXPECT_THAT(Items(*window->DiscountBonusRewards), ElementsAre("bomb 2"));
    EXPECT_EQ(window->MainReward, 5);
    // No sum here: it is 100, not 150, so this value and the base group differ when gold is listed
    // twice.
    EXPECT_EQ(window->GoldReward, 100) << "the first gold reward";
    // Unmerged and in the order of the definition, with the star left out because it is tagged
    // Main.
    EXPECT_THAT(Items(*window->MinorRewards), ElementsAre("gold 100", "bomb 2", "gold 50"));
    Close(window);
}

// The widget is created once and lives through both attempts, so its properties must follow the
// offer by themselves.
TEST_F(OfferScreensTest, BoughtItPaysOnceTheWidgetGoesOffAndItNeverReturns) {
    Start();
    auto widget = RootContainer().Create<StarterPackWidget>(New<WidgetDef>());
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), StarterPack()->EndTime());
    const int gold = Gold()->Amount();

    // Cancelled on the store's sheet: the failure window, and the offer stays open.
    Ref<GenericOfferEventWindow> window = ShowStarterPack();
    Task<OfferEventWindowResult> result = window->UntilResult();
    window->OnPurchaseButtonClick();
    OnSheet("Cancel");
    // Clears what the cancelled purchase logged, so that it is not taken for a later fault.
    TakeErrors();
    RunUntil([] { return static_cast<bool>(Open<PurchaseFailedWindow>()); });
    EXPECT_FALSE(result.IsCompleted()) << "until the failure window is gone";
    Close(Open<PurchaseFailedWindow>());
    EXPECT_EQ(Await(result), OfferEventWindowResult::Failed);
    // A failure gives a result but does not close the window, so the player can try again.
    EXPECT_FALSE(window->IsDestroyed());
    Close(window);
    // Closing would answer Closed, but the result was already set. The event below therefore says
    // Failed and not None.
    EXPECT_EQ(Await(result), OfferEventWindowResult::Failed) << "the first result wins";
    std::vector<std::string> views = OfferViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_THAT(views[0], HasSubstr("result=Failed"));

    window = ShowStarterPack();
    // The second window has its own result; the task of the first stays at Failed for good.
    result = window->UntilResult();
    window->OnPurchaseButtonClick();
    OnSheet("Buy");
    RunUntil([] { return static_cast<bool>(Open<PurchaseSucceedWindow>()); });
    RunSeconds(0.5);
    // Hidden, not destroyed: the window still has to give its answer after the rewards have flown.
    EXPECT_EQ(window->State(), VisibilityState::Hidden) << "hidden under the success";
    EXPECT_FALSE(result.IsCompleted()) << "until the rewards have flown";
    Close(Open<PurchaseSucceedWindow>());
    EXPECT_EQ(Await(result), OfferEventWindowResult::Purchased);
    // The answer comes before the window has gone, so some time must pass before its destruction
    // and the event sent with it can be checked.
    RunSeconds(3);
    EXPECT_TRUE(window->IsDestroyed());
    // The cancelled attempt paid nothing and the bought one paid once: 0 + 1500.
    EXPECT_EQ(Gold()->Amount(), gold + 1500);
    EXPECT_FALSE(StarterPack());
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
    // -1 is the widget's value for no end time, the same as before an offer has begun.
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), -1);
    views = OfferViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_THAT(views[0], HasSubstr("result=Successful"));
    EXPECT_THAT(views[0], HasSubstr("product_id=com.varnholtgames.thimblecourt.starterpack"));
    widget->Dispose();

    // Lets go of the objects of the first run before the store is started again.
    widget = nullptr;
    window = nullptr;
    // Start completes three levels and updates the events again, so the level condition is met;
    // the purchase is what keeps the pack away.
    Start();
    EXPECT_FALSE(StarterPack()) << "not after a restart either";
    EXPECT_EQ(Gold()->Amount(), gold + 1500);
}

TEST_F(OfferScreensTest, AFaultInShowingThePurchaseIsLoggedAndTheWindowStillAnswersPurchased) {
    // The success window cannot be built, so the sequence after the purchase fails at its first window.
    WriteContent("Templates/UI/PurchaseSucceedWindow/PurchaseSucceedWindow.json", "{ not a template");
    Start();
    const int gold = Gold()->Amount();
    const Ref<GenericOfferEventWindow> window = ShowStarterPack();
    const Task<OfferEventWindowResult> result = window->UntilResult();
    window->OnPurchaseButtonClick();
    OnSheet("Buy");
    // Waits for the result itself, because the success window that the other test waits for never
    // appears here.
    RunUntil([&] { return result.IsCompleted(); });
    EXPECT_EQ(Await(result), OfferEventWindowResult::Purchased);
    // The fault goes to the log and not into the result, so a caller cannot take a paid purchase
    // for a failed one.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("PurchaseSucceedWindow")));
    RunFrames(2);
    EXPECT_TRUE(window->IsDestroyed()) << "those who wait for it go on";
    EXPECT_FALSE(Open<PurchaseSucceedWindow>());
    EXPECT_EQ(Gold()->Amount(), gold + 1500) << "paid all the same";
    EXPECT_FALSE(StarterPack());
    EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("result=Successful")));
}

TEST_F(OfferScreensTest, WithoutAConnectionTheWindowSaysSoAndStaysOpen) {
    Start(R"({"Unreachable": true})");
    const Ref<GenericOfferEventWindow> window = ShowStarterPack();
    const Task<OfferEventWindowResult> result = window->UntilResult();
    window->OnPurchaseButtonClick();
    RunUntil([] { return static_cast<bool>(Open<NoInternetWindow>()); });
    // A tap on a bar item while the store is not ready gives SIW instead, so the code tells the
    // two places apart.
    EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "OEW");
    Close(Open<NoInternetWindow>());
    EXPECT_EQ(Await(result), OfferEventWindowResult::Failed);
    EXPECT_FALSE(window->IsDestroyed());
    EXPECT_TRUE(StarterPack());
    Close(window);
}

// The stores are tried in one test, one start after another, so each round must close its windows
// and take its events and errors before the next.
TEST_F(OfferScreensTest, ADeclinedUnreachableOrStalledStoreTellsWhyAndLocksNothing) {
    for (const FailingStore& store : FailingStores) {
        Start(store.Settings);
        const Ref<GenericOfferEventWindow> window = ShowStarterPack();
        const Task<OfferEventWindowResult> result = window->UntilResult();
        window->OnPurchaseButtonClick();
        // An empty answer means that this store fails without a sheet; OnSheet would wait for one
        // in vain.
        if (!store.SheetAnswer.empty())
            OnSheet(store.SheetAnswer);
        RunUntil([] { return static_cast<bool>(FailureNotice()); });
        TakeErrors();
        // A further second, so that a lock or a diversion of input that came late, or stayed,
        // would be seen below.
        RunSeconds(1);
        EXPECT_EQ(static_cast<bool>(Open<NoInternetWindow>()), store.IsNoInternet) << store.Settings;
        if (store.IsNoInternet)
            EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "OEW");
        EXPECT_EQ(Open<LockScreen>(), nullptr) << store.Settings;
        EXPECT_FALSE(Input::IsDiverted()) << store.Settings;
        Close(FailureNotice());
        EXPECT_EQ(Await(result), OfferEventWindowResult::Failed) << store.Settings;
        EXPECT_FALSE(window->IsDestroyed()) << store.Settings;
        EXPECT_TRUE(StarterPack()) << store.Settings;
        Close(window);
        EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("result=Failed"))) << store.Settings;
    }
}

TEST_F(OfferScreensTest, BuyingAnOfferThatEndedUnderItsWindowAnswersWithTheError) {
    Start();
    const Ref<GenericOfferEventWindow> window = ShowStarterPack();
    const Task<OfferEventWindowResult> result = window->UntilResult();
    // The window keeps its offer while the event is taken from under it, as when time runs out
    // with the window open.
    Resolve<IEventsController>()->ExpireEvent("StarterPackOfferEvent");
    Pointer::Tap(window->Node()->Find("Buy"));
    RunFrames(2);
    // An assertion, since awaiting a result that never comes would hold up the test.
    ASSERT_TRUE(result.IsCompleted());
    // The task carries the exception instead of Failed, and that is why no failure window is
    // expected either.
    EXPECT_THROW(Await(result), std::exception);
    // Each also holds for an empty list, so the list must be checked for errors as well.
    EXPECT_THAT(TakeErrors(), AllOf(testing::Not(testing::IsEmpty()),
                                    testing::Each(HasSubstr("Can't find event StarterPackOfferEvent"))));
    EXPECT_FALSE(Open<PurchaseFailedWindow>());
    Close(window);
}

TEST_F(OfferScreensTest, TheWidgetFollowsTheStarterPackAndATapOpensItsWindow) {
    // Not the fixture's Start, which would begin the offer: the widget has to be created while
    // there is none.
    StartStore();
    const auto widget = RootContainer().Create<StarterPackWidget>(New<WidgetDef>());
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), -1);
    widget->OnClick();
    RunFrames(2);
    EXPECT_FALSE(Open<GenericOfferEventWindow>()) << "no offer, nothing to open";

    Resolve<LevelsCollectionData>()->Stats.Completed = 3;
    Resolve<IEventsController>()->UpdateEvents();
    // The same widget comes on when the offer begins; it need not be created anew.
    EXPECT_TRUE(widget->IsEnabledProperty->GetValue());
    widget->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(StarterPack()->PopupCounter(), 1) << "a tap counts as a showing";
    ASSERT_TRUE(Open<GenericOfferEventWindow>());
    Close(Open<GenericOfferEventWindow>());
    EXPECT_THAT(OfferViews(), ElementsAre(AllOf(HasSubstr("purchase_placement=widget_MainScreen"),
                                                HasSubstr("open_type=Manual"), HasSubstr("popup_counter=1"))));

    // Unbought, it ends at its time.
    DeviceClock().Advance(2 * 86400 + 1);
    RunFrames(3);
    // The clock went 2 * 86400 + 1 = 172801 seconds ahead, one more than the two days the pack
    // runs.
    Resolve<IEventsController>()->UpdateEvents();
    EXPECT_FALSE(widget->IsEnabledProperty->GetValue());
    EXPECT_EQ(widget->EndTimeProperty->GetValue(), -1);
    widget->Dispose();
}

/// Offers for the adventure's bar: one without a widget, one whose placement is written in lower case, one for every
/// screen and one for the main screen only.
Ref<OfferEventData> MakeOffer(const std::string& id, const std::string& widget,
                              std::optional<std::vector<std::string>> placements) {
    // Builds the offer directly, without a catalogue or schedule, so a test can put it into the
    // running events whenever it likes.
    const auto def = New<OfferEventDef>();
    def->ProductId = "com.varnholtgames.thimblecourt.starterpack";
    def->Window = "Offers/StarterPackOfferWindow";
    def->TitleKey = "offers.starter_pack.title";
    const auto record = New<EventRecordDef>();
    record->Id = id;
    record->Widget = widget;
    // No list at all means that any screen may show the offer; a list limits it to the screens
    // named, in upper or lower case.
    record->Placements = std::move(placements);
    record->Event = def;
    return New<OfferEventData>(0, record, def);
}

TEST_F(OfferScreensTest, TheAdventuresBarShowsTheOffersWithAWidgetThatMayShowThere) {
    StartStore();
    const Ref<Collection<IEventData>> events = Resolve<EventsData>()->Events;
    // Removes the real events first, so that the bar shows nothing but what the test adds.
    events->Clear();
    events->Add(MakeOffer("Plain", "", std::nullopt));
    events->Add(MakeOffer("Trip", "Offers/TimedOfferEventBarItem", std::vector<std::string>{"adventure"}));
    const auto bar = RootContainer().Create<EventBarComponent>(std::string("Adventure"));
    const auto ids = [&] {
        std::vector<std::string> shown;
        for (const Ref<OfferEventItem>& item : bar->Items->Items())
            shown.push_back(item->EventData()->RecordDef()->Id);
        return shown;
    };
    // Trip's placement is in lower case and still matches. Plain could show on any screen but
    // names no widget, so it has no item.
    EXPECT_THAT(ids(), ElementsAre("Trip"));
    // Put in front and not at the end, to show that the bar keeps the order of the events and not
    // that of their arrival.
    events->Insert(0, MakeOffer("Everywhere", "Offers/StarterPackEventBarItem", std::nullopt));
    events->Add(MakeOffer("Home", "Offers/TimedOfferEventBarItem", std::vector<std::string>{"Meta"}));
    EXPECT_THAT(ids(), ElementsAre("Everywhere", "Trip"));

    // Shown in its template: one card each, with its countdown.
    const Ref<SceneObject> root = Instantiate(R"({"Canvas": {}, "ItemDataContext": {}})");
    const Ref<SceneObject> view = Instantiate(R"({"include": "Offers/EventBar", "position": [-400, 0]})", root);
    root->GetComponent<ItemDataContext>()->SetContext(bar);
    RunFrames(3);
    // Two cards for four running events: Plain and Home must not leave even an empty one. It is an
    // assertion because the items are used by index below.
    ASSERT_EQ(view->Children().size(), 2u);
    Shot("event_bar");

    // A tap counts a showing and opens the generic window, saying where from.
    bar->Items->At(1)->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(bar->Items->At(1)->EventData()->PopupCounter(), 1);
    const Ref<GenericOfferEventWindow> window = Open<GenericOfferEventWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->EventData()->RecordDef()->Id, "Trip");
    Close(window);
    EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("purchase_placement=widget_Adventure")));

    events->RemoveAt(0);
    EXPECT_THAT(ids(), ElementsAre("Trip"));
    events->Clear();
    EXPECT_THAT(ids(), testing::IsEmpty());
    // The events were cleared just before, so the bar is disposed empty and an item for Late could
    // come only from a listener left behind.
    bar->Dispose();
    events->Add(MakeOffer("Late", "Offers/TimedOfferEventBarItem", std::nullopt));
    EXPECT_THAT(ids(), testing::IsEmpty()) << "disposed, it no longer listens";
}

// A tap counts before the store is asked for, so the counter rises though no offer window opens.
// The automatic showings count nothing in the same state.
TEST_F(OfferScreensTest, WithTheStoreNotReadyATapSaysSoAndStillCounts) {
    StartStore(R"({"FailToStart": true})");
    const Ref<Collection<IEventData>> events = Resolve<EventsData>()->Events;
    events->Clear();
    events->Add(MakeOffer("Trip", "Offers/TimedOfferEventBarItem", std::nullopt));
    const auto bar = RootContainer().Create<EventBarComponent>(std::string("Adventure"));
    bar->Items->At(0)->OnClick();
    RunSeconds(0.5);
    ASSERT_TRUE(Open<NoInternetWindow>());
    EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "SIW");
    EXPECT_FALSE(Open<GenericOfferEventWindow>());
    EXPECT_EQ(bar->Items->At(0)->EventData()->PopupCounter(), 1);
    Close(Open<NoInternetWindow>());
    bar->Dispose();
}

} // namespace
} // namespace TansyBrook
