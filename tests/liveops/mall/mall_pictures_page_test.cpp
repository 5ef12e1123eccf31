/*
 * Exercises the Mall's pictures page, and the picture-set page that opens from it, through a live
 * Mall window and a scripted store. A test starts the store, adjusts the definitions or player
 * data it depends on, and opens the Mall; a card leads to the set's page, and its purchase button
 * to the store's sheet, where the outcome is picked. The checks then read the window's pages, the
 * properties they publish, the player's gold and the ownership of the set. Definitions outlive a
 * Mall window, so the loops set them before each opening and close the window at the end of each
 * pass.
 */
#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/liveops/subscription_def.h"
#include "defs/loot_boxes/loot_boxes_def.h"
#include "defs/mall/mall_def.h"
#include "defs/records/in_apps_def.h"
#include "drive/pointer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "features/loot_boxes/loot_box_item.h"
#include "features/lucky_painting/lucky_painting_offer_item.h"
#include "features/lucky_painting/lucky_painting_window.h"
#include "liveops/mall/collection_set_offer_item.h"
#include "liveops/mall/collection_set_offer_page.h"
#include "liveops/mall/mall_pages.h"
#include "liveops/mall/mall_window.h"
#include "liveops/mall/mall_window_pictures_page.h"
#include "model/liveops/subscription_data.h"
#include "model/mall/mall_data.h"
#include "monetisation/bank/bank_window.h"
#include "notices/purchase_result_windows.h"
#include "notices/simple_notices.h"
#include "support/store_test.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr char Product[] = "collection_set_cottage_pantry";

/// The shipped Mall, its pictures and the stand-in store.
class MallPicturesPageTest : public StoreTest {
protected:
    // The paintings task is awaited before the collection data is reset, so the reset runs with
    // the pictures already loaded. The default store settings are an empty object; the failed
    // purchases pass their own.
    void Start(std::string_view store = "{}") {
        StartStore(store);
        Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
        Resolve<LevelsCollectionData>()->Reset();
    }
    /// The Mall at the pictures store.
    Ref<MallWindow> OpenMall(const std::string& path = "PicturesStore/") {
        // Creation is awaited before navigating, so the path reaches a finished window. The second
        // of running time lets the page it opens settle before anything is read from it.
        const Ref<MallWindow> mall = Resolve<IWindowsService>()->GetScreen<MallWindow>();
        Await(mall->CreateAndActivateAsync());
        mall->Navigate(path);
        RunSeconds(1);
        return mall;
    }
    // Gives a usable page only while the pictures page is the current one. Once a set's page is
    // open, tests need the reference they took earlier.
    static Ref<MallWindowPicturesPage> PicturesPage(const Ref<MallWindow>& mall) {
        return mall->CurrentPage().As<MallWindowPicturesPage>();
    }
    static Ref<PicturesStoreDef> Store() { return Resolve<MallData>()->Def().PicturesStore(); }
    // Looked up at each call rather than kept, so an edit made through it lands on the definition
    // of the store that was started last.
    static Ref<CollectionSetOfferDef> SetOffer() { return Store()->FindCollectionSetOffer(Product); }
    template <class T>
    static Ref<T> Open() {
        // The result is tested as a boolean throughout, an empty reference meaning that no such
        // window is there.
        return Resolve<WindowManager>()->GetWindow<T>();
    }
    void Close(const Ref<Window>& window) {
        Await(window->DestroyAsync());
        RunFrames(2);
    }
    void OnSheet(const std::string& button) {
        // Diverted input is the sign that the sheet is up. Tapping sooner would search whatever
        // root happens to be last in the scene, and the button would not be in it.
        RunUntil([] { return Input::IsDiverted(); });
        Pointer::Tap(Scene::Current().Roots().back()->Find(button));
    }
    /// Opens the set's page from its card.
    Ref<CollectionSetOfferPage> OpenSet(const Ref<MallWindow>& mall) {
        const Ref<MallWindowPicturesPage> pictures = PicturesPage(mall);
        // ASSERT_EQ cannot be used here, because it returns without a value and this method
        // returns a page. A wrong count is therefore reported and the method goes on to the first
        // card.
        EXPECT_EQ(pictures->Collections->Count(), 1);
        pictures->Collections->At(0)->OnClick();
        RunSeconds(0.5);
        return mall->CurrentPage().As<CollectionSetOfferPage>();
    }
};

TEST_F(MallPicturesPageTest, TheStoreShowsItsBoxesLuckyCardAndSetAndScrollsToWhereItWasOpened) {
    Start();
    const Ref<MallWindow> mall = OpenMall("PicturesStore/Collections");
    const Ref<MallWindowPicturesPage> page = PicturesPage(mall);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->PaidLootBox()->Data()->Def->Id, "LevelsForCoins");
    EXPECT_EQ(page->FreeLootBox()->Data()->Def->Id, "FreeLevels");
    ASSERT_TRUE(page->LuckyPainting());
    EXPECT_TRUE(page->LuckyPainting()->IsAvailableProperty->GetValue());
    ASSERT_EQ(page->Collections->Count(), 1);
    EXPECT_EQ(page->Collections->At(0)->ProductDef->Id, Product);
    EXPECT_TRUE(page->PicturesStorePlaySlideAnimation);
    const Weak<Engine::SceneObject> anchor = page->ScrollItemProperty->GetValue();
    ASSERT_TRUE(anchor);
    // The whole path doubles as the name of the tween target, so the scroll item must be the very
    // object registered under it.
    EXPECT_EQ(anchor.Get(), TweenTarget::Get("PicturesStore/Collections").Get());

    // A path that names no target has to clear the scroll item, or the page would keep pointing at
    // the collections it was opened on.
    page->Navigate("PicturesStore/Nowhere");
    RunFrames(2);
    EXPECT_FALSE(page->ScrollItemProperty->GetValue());
    Close(mall);
}

TEST_F(MallPicturesPageTest, ASetThatIsSkippedOrOwnedGetsNoCard) {
    Start();
    struct Case {
        bool SkipMall;
        bool Owned;
        bool Listed;
    };
    // The owned case comes last because nothing takes the set away again. Each pass writes
    // SkipMall afresh, so the third has it off and ownership alone explains the empty list.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SetOffer()->SkipMall = c.SkipMall;
        if (c.Owned)
            Resolve<ILevelsCollectionController>()->TryAddCollectionSet("CottagePantry", {});
        const Ref<MallWindow> mall = OpenMall();
        const Ref<MallWindowPicturesPage> page = PicturesPage(mall);
        EXPECT_EQ(page->Collections->Count(), c.Listed ? 1 : 0) << c.SkipMall << c.Owned;
        // The slide animation goes with the card: a store that lists no set must not ask for it.
        EXPECT_EQ(page->PicturesStorePlaySlideAnimation, c.Listed) << c.SkipMall << c.Owned;
        Close(mall);
    }
    SetOffer()->SkipMall = false;
}

TEST_F(MallPicturesPageTest, TheLevelsSetButtonNeedsEnoughFreePicturesToChooseFrom) {
    Start();
    const auto feature = Resolve<LevelsCollectionData>()->Def()->EmptyCollectionFeatureDef;
    const Ref<LevelsSetOfferDef> shipped = feature->LevelsSetOfferDef;
    const int free = static_cast<int>(Resolve<ILevelsCollectionController>()->GetAllNotCollectedLevels().size());
    // Makes the edge worth testing; with no free pictures the two cases would merely compare 0
    // with 0 and 1. It also returns before the shipped offer is replaced, so a failure here leaves
    // nothing to put back.
    ASSERT_GT(free, 3);
    for (const auto& [chooseFrom, shown] : {std::pair(free, true), std::pair(free + 1, false)}) {
        // A new definition for each pass leaves the shipped one untouched, so restoring it takes
        // one assignment. The limit is inclusive: with 40 free pictures, choosing from 40 shows
        // the button and choosing from 41 hides it.
        const auto offer = New<LevelsSetOfferDef>();
        offer->SetSize = 1;
        offer->ChooseFromCount = chooseFrom;
        feature->LevelsSetOfferDef = offer;
        const Ref<MallWindow> mall = OpenMall();
        EXPECT_EQ(PicturesPage(mall)->ShowLevelsSetOffer(), shown) << chooseFrom;
        Close(mall);
    }
    feature->LevelsSetOfferDef = shipped;
}

TEST_F(MallPicturesPageTest, TheLuckyCardFollowsThePicturesItCanDealAndAsksForGoldItLacks) {
    Start();
    const Ref<MallWindow> mall = OpenMall();
    const Ref<LuckyPaintingOfferItem> lucky = PicturesPage(mall)->LuckyPainting();
    ASSERT_TRUE(lucky);
    EXPECT_TRUE(lucky->IsAvailableProperty->GetValue());

    // Spending the exact balance leaves zero, so a card with any price is out of reach.
    Gold()->Spend(Gold()->Amount(), {});
    Await(lucky->OnButtonClick());
    RunSeconds(1.5);
    EXPECT_FALSE(Open<LuckyPaintingWindow>());
    EXPECT_TRUE(Open<BankWindow>()) << "short of gold, the bank comes instead";
    // The refused attempt must neither take the balance below zero nor add to it.
    EXPECT_EQ(Gold()->Amount(), 0);
    Close(Open<BankWindow>());

    // Once the player has every picture that the cards could hide, the card says so; the catalogue's change tells it.
    const auto controller = Resolve<ILevelsCollectionController>();
    controller->Add(controller->GetAllNotCollectedLevels(), nullptr, {});
    // Read from the same card, with no frame run and the Mall not reopened, so the change must
    // have reached it during the call to Add.
    EXPECT_FALSE(lucky->IsAvailableProperty->GetValue());
    Close(mall);
}

TEST_F(MallPicturesPageTest, TheClubsBannerFollowsTheSubscription) {
    Start();
    // Open to everyone who is no member, without the pictures that the shipped club asks for first.
    Resolve<GameDef>()->Subscription->Restriction.clear();
    const Ref<MallWindow> mall = OpenMall();
    const Ref<MallWindowPicturesPage> page = PicturesPage(mall);
    EXPECT_TRUE(page->SubscriptionBannerAvailableProperty->GetValue());
    // The property is flipped both ways on an open page. No frames run in between, so the banner
    // has to follow within SetValue itself.
    Resolve<SubscriptionData>()->HasSubscriptionProperty->SetValue(true);
    EXPECT_FALSE(page->SubscriptionBannerAvailableProperty->GetValue());
    Resolve<SubscriptionData>()->HasSubscriptionProperty->SetValue(false);
    EXPECT_TRUE(page->SubscriptionBannerAvailableProperty->GetValue());
    Close(mall);
}

TEST_F(MallPicturesPageTest, TheSetPageCrossesOutThePriceWithoutItsDiscount) {
    Start();
    struct Case {
        float Discount;
        std::string FakeCost;
    };
    // The store asks 2.99; the crossed-out price is raised to the next one that ends in .99.
    for (const Case& c : {Case{0, ""}, Case{25, "$\u00A03.99"}, Case{50, "$\u00A05.99"}, Case{75, "$\u00A011.99"}}) {
        SetOffer()->Discount = c.Discount;
        const Ref<MallWindow> mall = OpenMall();
        const Ref<CollectionSetOfferPage> set = OpenSet(mall);
        ASSERT_TRUE(set);
        // The expected texts fit the cost divided by the share still paid: 2.99 / 0.75 is about
        // 3.987 and becomes 3.99, 2.99 / 0.5 is 5.98 and becomes 5.99, and 2.99 / 0.25 is 11.96
        // and becomes 11.99. Without a discount the text is empty, not the plain price.
        EXPECT_EQ(set->FakeCostProperty->GetValue(), c.FakeCost) << c.Discount;
        Close(mall);
    }
}

TEST_F(MallPicturesPageTest, TheSetPageShowsTheSetAndBackReturnsToTheStore) {
    Start();
    const Ref<MallWindow> mall = OpenMall();
    const Ref<MallWindowPicturesPage> pictures = PicturesPage(mall);
    const std::string title = mall->PageNameProperty->GetValue();
    const Ref<CollectionSetOfferPage> set = OpenSet(mall);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Levels->Count(), 4);
    EXPECT_EQ(set->CostProperty()->GetValue(), "$\u00A02.99");
    EXPECT_EQ(set->PixelBucksReward(), 5);
    EXPECT_EQ(set->BonusRewards->Count(), 2);
    EXPECT_EQ(mall->PageNameProperty->GetValue(), title) << "the set's page keeps the store's title";
    mall->OnBackButtonClick();
    RunFrames(2);
    // Compares references: back must return to the page that was left, not to a new one for the
    // same store.
    EXPECT_EQ(mall->CurrentPage(), pictures);
    EXPECT_EQ(mall->PageNameProperty->GetValue(), title);
    Close(mall);
}

TEST_F(MallPicturesPageTest, ABoughtSetClosesTheMallAndIsTheLibrarysFromThenOn) {
    Start();
    const Ref<MallWindow> mall = OpenMall();
    const Ref<CollectionSetOfferPage> set = OpenSet(mall);
    ASSERT_TRUE(set);
    set->OnPurchaseButtonClick();
    OnSheet("Buy");
    RunUntil([] { return static_cast<bool>(Open<PurchaseSucceedWindow>()); });
    // The reference held by the test keeps the window object readable after its destruction.
    EXPECT_TRUE(mall->IsDestroyed());
    EXPECT_TRUE(Resolve<LevelsCollectionData>()->GetCollection("CottagePantry")->IsOwned());
    Close(Open<PurchaseSucceedWindow>());
    RunSeconds(3);
    TakeErrors();

    // The first window is gone, so this one builds its list from the ownership that the purchase
    // recorded.
    const Ref<MallWindow> again = OpenMall();
    EXPECT_EQ(PicturesPage(again)->Collections->Count(), 0) << "its card is gone";
    Close(again);
}

TEST_F(MallPicturesPageTest, AFailedPurchaseLeavesTheMallOpenUnderItsNotice) {
    for (const FailingStore& store : FailingStores) {
        // Each kind of failure gets its own start, so its store settings apply from the beginning
        // of the pass.
        Start(store.Settings);
        const Ref<MallWindow> mall = OpenMall();
        const Ref<CollectionSetOfferPage> set = OpenSet(mall);
        ASSERT_TRUE(set);
        set->OnPurchaseButtonClick();
        FailPurchase(store);
        EXPECT_EQ(static_cast<bool>(Open<NoInternetWindow>()), store.IsNoInternet) << store.Settings;
        // The error code is read only where the no-internet window is expected; for other failures
        // there is no such window to ask.
        if (store.IsNoInternet)
            EXPECT_EQ(Open<NoInternetWindow>()->ErrorCode, "LSO");
        Close(FailureNotice());
        EXPECT_FALSE(mall->IsDestroyed()) << store.Settings;
        // The player stays on the set's page and can try again from there.
        EXPECT_EQ(mall->CurrentPage(), set) << store.Settings;
        EXPECT_FALSE(Resolve<LevelsCollectionData>()->GetCollection("CottagePantry")->IsOwned());
        Close(mall);
    }
}

} // namespace
} // namespace TansyBrook
