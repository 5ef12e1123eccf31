/*
 * Follows the no-ads offer from its window through the store's sheet to its effects: rewards are
 * paid, interstitial placements close and the offer stops running. The fixture writes its own
 * events, starts the store and updates the events, because no offer runs before that. Tests open
 * the window, press its button, answer the sheet, and then read the window's result, the sent
 * events and the logged errors. The remaining cases cover the matching of product ids, refused and
 * failed purchases, restoring on a new save, and the pause of a picture while the offer is open.
 */
#include <gmock/gmock.h>

#include "core/commands/command_executor.h"
#include "defs/game_def.h"
#include "defs/records/ads_def.h"
#include "defs/records/in_apps_def.h"
#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "liveops/events/events_controller.h"
#include "liveops/noads/no_ads_offer.h"
#include "liveops/noads/no_ads_offer_window.h"
#include "liveops/offers/auto_offer_popups.h"
#include "liveops/offers/offer_cheats.h"
#include "model/liveops/offer_event_data.h"
#include "model/player/in_apps_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/lock_screen.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "painting/screen/pixel_screen.h"
#include "rewards/basic_reward_screen.h"
#include "support/painting_test.h"
#include "support/sent_events.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char OfferId[] = "NoAdsOfferEvent.v2";
constexpr char Product[] = "com.varnholtgames.thimblecourt.noads";

/// The shipped no-ads offer, from the first start on.
constexpr char Events[] = R"({
    "Groups": {"Default": {"$Type": "DefaultEventGroupDef"}},
    "Records": [{"Id": "NoAdsOfferEvent.v2", "GroupId": "Default", "Schedule": {"$Type": "ForeverScheduleDef"},
        "Restriction": [{"$Type": "NoAdsRestrictionDef", "IsPurchased": false}], "Placements": ["Meta"],
        "Event": {"$Type": "NoAdsOfferEventDef", "ProductId": "com.varnholtgames.thimblecourt.noads",
                  "PopupPeriod": 1, "PopupMaxCount": 3, "Window": "UI/Offers/NoAds/NoAdsOfferWindow"}}]})";

// Builds one purchase for each id. The ids are what the cases vary; the other two fields are
// filled the same way for all of them.
std::vector<PurchaseInfo> Purchases(std::initializer_list<std::string> ids) {
    std::vector<PurchaseInfo> purchases;
    for (const std::string& id : ids)
        purchases.push_back({id, 1, "t" + id});
    return purchases;
}

TEST(NoAdsProduct, IsAnyPurchaseWhoseIdFitsThePattern) {
    struct Case {
        std::vector<PurchaseInfo> Purchases;
        bool IsBought;
    };
    // The pattern is tied to the start of the id but open at its end: a further ".forever" still
    // fits, a leading "old." does not, and "noad" fails for want of its last letter. One fitting
    // purchase in the list is enough, and an empty list gives false.
    for (const Case& c : {
             Case{{}, false},
             Case{Purchases({"gold_small", Product}), true},
             // A second product of the kind, and dots that are other characters, since the pattern's dots match any.
             Case{Purchases({"com.varnholtgames.thimblecourt.noads.forever"}), true},
             Case{Purchases({"com-varnholtgames_thimblecourt/noads"}), true},
             Case{Purchases({"com.varnholtgames.thimblecourt.starterpack"}), false},
             Case{Purchases({"old.com.varnholtgames.thimblecourt.noads"}), false},
             Case{Purchases({"com.varnholtgames.thimblecourt.noad"}), false},
         })
        EXPECT_EQ(NoAdsRestrictionDef::CheckNoAdsProduct(c.Purchases), c.IsBought)
            << (c.Purchases.empty() ? "none" : c.Purchases.back().ProductId);
}

class NoAdsOfferTest : public StoreTest {
protected:
    // The events file must be in place before the start that reads it. Since the constructor
    // starts the game, every test of this fixture begins with the offer running.
    NoAdsOfferTest() {
        WriteContent("Defs/Events.json", Events);
        Start();
    }

    void Start(std::string_view store = "{}") {
        StartStore(store);
        // Updating makes the scheduled offer run. The events sent so far are then taken and
        // dropped, so later checks see those of the test alone.
        Resolve<IEventsController>()->UpdateEvents();
        TakeSentEvents();
    }
    static Ref<OfferEventData> Offer() {
        // Searches the running events, so a null result means that the offer has expired, was
        // completed, or was not started.
        for (const Ref<OfferEventData>& offer : Resolve<IEventsController>()->GetEvents<OfferEventData>()) {
            if (offer->RecordDef()->Id == OfferId)
                return offer;
        }
        return nullptr;
    }
    template <class T>
    static Ref<T> Open() {
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    Ref<NoAdsOfferWindow> OpenWindow() {
        // The helper is awaited up to the moment it hands over the window, not until the window
        // closes; the outcome comes later through UntilResult.
        const Ref<IOfferEventWindow> window =
            Await(OfferEventWindowsHelper::ShowOfferWindow(Offer(), true, "auto", Resolve<IWindowsService>()));
        RunSeconds(0.5);
        return window.As<NoAdsOfferWindow>();
    }
    /// Taps the window's button and waits for the store's sheet.
    void Buy(const Ref<NoAdsOfferWindow>& window) {
        window->OnPurchaseClick();
        RunUntil([] { return Input::IsDiverted(); });
    }
    void AnswerSheet(const std::string& button) {
        // The sheet is the last root of the scene while it is up, so callers wait for diverted
        // input before they answer it.
        Pointer::Tap(Scene::Current().Roots().back()->Find(button));
        RunFrames(3);
    }
    /// Whether every interstitial placement is closed to buyers of the product, as the shipped ones are.
    static bool AdsStopped() {
        // Sorts the interstitial placements into two counts, a placement being closed when its
        // no-ads restriction does not pass. The counts must not be mixed: 3 closed and 1 open
        // fails the test, whatever is returned. Other kinds of placement are skipped.
        int closed = 0, open = 0;
        for (const Ref<AdPlacementDef>& placement : Resolve<GameDef>()->Ads->Placements) {
            if (placement->Type != AdType::Interstitial)
                continue;
            const auto noAds =
                std::ranges::find_if(placement->Restrictions, [](const Ref<RestrictionDef>& restriction) {
                    return restriction.Is<NoAdsRestrictionDef>();
                });
            EXPECT_NE(noAds, placement->Restrictions.end()) << placement->Id;
            // The comparison with the end comes first, so a placement without the restriction is
            // counted as open and the end iterator is not dereferenced.
            ++(noAds != placement->Restrictions.end() && !(*noAds)->IsPasses() ? closed : open);
        }
        // Without any interstitial placement both counts would be 0, and the method would answer
        // "not stopped" without having looked at anything.
        EXPECT_GT(closed + open, 0);
        EXPECT_TRUE(closed == 0 || open == 0) << closed << " closed, " << open << " open";
        return closed > 0;
    }
    static std::vector<std::string> OfferViews() { return TakeSentEvents("OfferView"); }
};

TEST_F(NoAdsOfferTest, TheWindowListsTheProductsRewardsAndPrice) {
    ASSERT_NE(Offer(), nullptr);
    EXPECT_TRUE(OfferEventWindowsHelper::CanShowOfferWindow(*Offer())) << "it has a window of its own";
    const Ref<NoAdsOfferWindow> window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Cost, "$\u00A03.99");
    std::vector<std::pair<std::string, int>> rewards;
    for (const Ref<NoAdsOfferWindowRewardItem>& item : window->Rewards->Items())
        rewards.emplace_back(item->IconPath, item->Amount);
    EXPECT_THAT(rewards, ElementsAre(std::pair("Icons/GoldPile", 1000), std::pair("Icons/Brush", 3),
                                     std::pair("Icons/Search", 3)));
    Await(window->DestroyAsync());
    RunFrames(2);
    // Destroying the window without a purchase completes its result as closed, so whoever waits
    // for it is released.
    EXPECT_EQ(window->UntilResult().Result(), OfferEventWindowResult::Closed);
    EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("offer_id=NoAdsOfferEvent.v2")));

    // A reward without a sprite of its own or of its kind is listed without one.
    const auto cat = Resolve<InAppsController>()->FindProductById(Product)->Rewards;
    Resolve<InAppsController>()->SetProductReward(
        Product, {cat[0]->Clone(), Resolve<InAppsController>()->FindProductById("booster_bundle")->Rewards[0]});
    Ref<NoAdsOfferWindow> plain = OpenWindow();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find an icon for ResourceRewardDef")));
    // The second reward is borrowed from another product because it has no icon to find. The
    // failure is logged once, yet the reward keeps its row in the list, with an empty icon path.
    EXPECT_EQ(plain->Rewards->Count(), 2);
    EXPECT_EQ(plain->Rewards->At(1)->IconPath, "");
    Await(plain->DestroyAsync());
}

TEST_F(NoAdsOfferTest, AnOfferThatIsNotRunningOpensNoWindow) {
    // Taken before the event expires, since Offer() finds nothing afterwards.
    const Ref<OfferEventData> offer = Offer();
    Resolve<IEventsController>()->ExpireEvent(OfferId);
    const Task<Ref<IOfferEventWindow>> opening =
        OfferEventWindowsHelper::ShowOfferWindow(offer, false, "test", Resolve<IWindowsService>());
    RunFrames(2);
    // The refusal comes as a failed task: it completes without a window, and asking for its result
    // throws.
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_THROW(opening.Result(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The no-ads offer NoAdsOfferEvent.v2 is not running")));
    EXPECT_EQ(Open<NoAdsOfferWindow>(), nullptr);
}

TEST_F(NoAdsOfferTest, TheTestersWalkThroughTheOffersShowsItsWindowForAnOfferOfItsOwn) {
    // With the real offer out of the way, a window that appears must belong to the offer made by
    // the cheat.
    Resolve<IEventsController>()->ExpireEvent(OfferId);
    RootContainer().Create<ShowAllOfferWindowsCheat>()->Execute();
    RunSeconds(1);
    const Ref<NoAdsOfferWindow> window = Open<NoAdsOfferWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Cost, "$\u00A03.99");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Offer(), nullptr) << "the offer it showed does not run";
}

TEST_F(NoAdsOfferTest, BoughtItCelebratesShowsTheRewardsAndEndsTheAdsAndTheOffer) {
    // Noted before the purchase, so the reward can be checked as a difference whatever the player
    // starts with.
    const int gold = Gold()->Amount();
    EXPECT_FALSE(AdsStopped());
    Ref<NoAdsOfferWindow> window = OpenWindow();
    Buy(window);
    // Pressed again while the sheet is open. It must not begin a second purchase, which the gold
    // and the purchase count below confirm.
    window->OnPurchaseClick();
    window->OnCloseButtonClick();
    EXPECT_FALSE(window->IsDestroyed()) << "closing waits for the store";
    // The store's notice completes the offer, so the window's own completion finds it gone.
    AnswerSheet("Buy");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find event NoAdsOfferEvent.v2")));
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(AdsStopped());
    EXPECT_EQ(Gold()->Amount(), gold + 1000) << "paid once, for one purchase";
    EXPECT_EQ(Resolve<InAppsData>()->Purchases.size(), 1u);

    // The celebration comes in two steps, the piñata window and then the reward screen, and by the
    // time the latter has settled the former must be gone.
    RunUntil([] { return static_cast<bool>(Open<NoAdsPiniataWindow>()); });
    RunUntil([] { return static_cast<bool>(Open<BasicRewardScreen>()); });
    RunSeconds(1);
    EXPECT_EQ(Open<NoAdsPiniataWindow>(), nullptr);
    window->OnCloseButtonClick();
    EXPECT_FALSE(window->IsDestroyed()) << "bought, it goes with the rewards";
    Ref<BasicRewardScreen> rewards = Open<BasicRewardScreen>();
    EXPECT_EQ(rewards->Rewards->Count(), 3);
    // Claiming destroys the offer's window first, while its result waits until the reward screen
    // has closed. Whoever awaits the result therefore does not carry on beneath the rewards.
    rewards->ClaimRewards();
    RunFrames(2);
    EXPECT_TRUE(window->IsDestroyed());
    EXPECT_FALSE(window->UntilResult().IsCompleted()) << "not before the reward screen is gone";
    RunUntil([&] { return window->UntilResult().IsCompleted(); });
    EXPECT_EQ(Open<BasicRewardScreen>(), nullptr);
    EXPECT_EQ(window->UntilResult().Result(), OfferEventWindowResult::Purchased);
    EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("result=Successful")));

    // The offer never comes back.
    Resolve<IGameStateController>()->Save(true);
    // The references are let go before the restart, so that they do not keep windows of the old
    // game alive into the new one.
    window = nullptr;
    rewards = nullptr;
    Start();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(AdsStopped());
}

TEST_F(NoAdsOfferTest, AFailedPurchaseTellsWhyKeepsTheWindowOpenAndThePopupsGoOn) {
    for (const FailingStore& store : FailingStores) {
        Start(store.Settings);
        // Lets the pop-up controller open the window instead of the test, because the end of each
        // pass checks that the controller carries on after a failure.
        Resolve<AutoOfferPopupController>()->SetEnabled(true);
        RunUntil([] { return static_cast<bool>(Open<NoAdsOfferWindow>()); });
        RunSeconds(0.5);
        Ref<NoAdsOfferWindow> window = Open<NoAdsOfferWindow>();
        window->OnPurchaseClick();
        // An empty answer marks a store that fails before it shows a sheet. Waiting for one there
        // would not end.
        if (!store.SheetAnswer.empty()) {
            RunUntil([] { return Input::IsDiverted(); });
            AnswerSheet(store.SheetAnswer);
        }
        RunUntil([] { return static_cast<bool>(FailureNotice()); });
        EXPECT_EQ(static_cast<bool>(Open<NoInternetWindow>()), store.IsNoInternet) << store.Settings;
        // Only the no-internet window carries this code, so it is read just for the failures that
        // lead to it.
        if (store.IsNoInternet)
            EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "NAO");
        TakeErrors();
        RunSeconds(1);
        // Once the failure is told, neither the lock screen nor the diverted input may remain, or
        // the player could not press anything in the window that stays open.
        EXPECT_EQ(Open<LockScreen>(), nullptr) << store.Settings;
        EXPECT_FALSE(Input::IsDiverted()) << store.Settings;
        EXPECT_FALSE(window->IsDestroyed()) << store.Settings;
        // A failure is not an outcome for the window: its result stays open so that the player can
        // try again or close it.
        EXPECT_FALSE(window->UntilResult().IsCompleted()) << store.Settings;
        EXPECT_NE(Offer(), nullptr);
        EXPECT_FALSE(AdsStopped());

        Await(FailureNotice()->DestroyAsync());
        window->OnCloseButtonClick();
        RunSeconds(1);
        // The two reports differ on purpose of the check: the window ends as closed, since that is
        // how the player left it, while the sent event keeps the failed purchase.
        EXPECT_EQ(window->UntilResult().Result(), OfferEventWindowResult::Closed) << store.Settings;
        EXPECT_THAT(OfferViews(), ElementsAre(HasSubstr("result=Failed"))) << store.Settings;
        // Answered, the window lets the pop-ups go on: with no delay of its own the offer comes again.
        RunUntil([&] { return Open<NoAdsOfferWindow>() && Open<NoAdsOfferWindow>() != window; });
        // Switched off before the new window is destroyed, since closing it could otherwise bring
        // up the next pop-up during the following pass. The wait above compares with the old
        // window, as the reference to it is still held.
        Resolve<AutoOfferPopupController>()->SetEnabled(false);
        Await(Open<NoAdsOfferWindow>()->DestroyAsync());
        RunFrames(2);
        window = nullptr;
    }
}

TEST_F(NoAdsOfferTest, ANewSaveOnTheSameStoreGetsItBackByRestoring) {
    Buy(OpenWindow());
    AnswerSheet("Buy");
    TakeErrors();
    // The reward screen shows that the purchase has been handled, so the store has it on record
    // before the save is deleted.
    RunUntil([] { return static_cast<bool>(Open<BasicRewardScreen>()); });

    // A new install keeps only the store's file.
    for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"})
        std::filesystem::remove(Options.DataFolder / file);
    // SQLite's write-ahead log and shared-memory files were removed along with the database, so
    // the game starts with no earlier settings and the offer runs again.
    Start();
    ASSERT_NE(Offer(), nullptr);
    // The store knows of the purchase, but the new save does not until it is restored, so the ads
    // are still on.
    EXPECT_FALSE(AdsStopped());
    const int gold = Gold()->Amount();
    Resolve<InAppsController>()->RestorePurchases({}, {});
    RunSeconds(1);
    EXPECT_TRUE(AdsStopped());
    EXPECT_EQ(Offer(), nullptr);
    // On a save that has not had them, restoring pays the rewards too, besides ending the ads and
    // the offer.
    EXPECT_EQ(Gold()->Amount(), gold + 1000);
}

using NoAdsDuringPaintingTest = PaintingTest;

TEST_F(NoAdsDuringPaintingTest, TheCommandPausesThePictureWhileTheOfferIsOpen) {
    WriteContent("Defs/Events.json", Events);
    Restart();
    AddPlainPicture("plain", 4);
    Open("plain");
    // What the picture heard: the screen announces each pause of the gameplay.
    const auto pauses = std::make_shared<std::vector<bool>>();
    const Ref<PixelScreen> screen = Resolve<WindowManager>()->GetWindow<PixelScreen>();
    // The handler shares ownership of the list, so a pause announced while the fixture is being
    // torn down, after the test's locals are gone, still has somewhere to write.
    screen->OnPausedEvent.Subscribe(screen, [pauses](bool isPaused) { pauses->push_back(isPaused); });
    // With no offer running the command has nothing to show and finishes by itself, without
    // waiting for a window.
    const Task<> none = Resolve<CommandExecutor>()->ExecuteAsync<ShowNoAdsOfferCommand>();
    RunFrames(2);
    EXPECT_TRUE(none.IsCompleted()) << "no offer runs before the events are updated";

    Resolve<IEventsController>()->UpdateEvents();
    const Task<> command = Resolve<CommandExecutor>()->ExecuteAsync<ShowNoAdsOfferCommand>();
    RunUntil([] { return static_cast<bool>(Resolve<WindowManager>()->GetWindow<NoAdsOfferWindow>()); });
    // One entry proves two things: the open offer paused the picture, and the earlier command,
    // which found no offer, did not.
    EXPECT_THAT(*pauses, ElementsAre(true));
    Resolve<WindowManager>()->GetWindow<NoAdsOfferWindow>()->OnCloseButtonClick();
    // The command lasts as long as the window, so once it is done the picture must have been
    // resumed, exactly once.
    Await(command);
    EXPECT_THAT(*pauses, ElementsAre(true, false));
}

} // namespace
} // namespace TansyBrook
