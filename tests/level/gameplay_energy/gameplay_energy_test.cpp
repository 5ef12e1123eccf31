/*
 * Checks the picture roulette that is paid for with gameplay energy, from the controller's choice
 * of an offer up to the page and the shop. The fixture puts the player in the energy A/B group and
 * opens the main screen; a test then adjusts definitions, balances or saved data and presses the
 * page's buttons. The offer is kept as an index in the gameplay energy data, and the tile in the
 * middle of the strip must match it. The seconds run between steps place a check within a roll or
 * after it.
 */
#include "binding/scene/data_context.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/levels_data.h"
#include "core/scene/tween_targets.h"
#include "core/time/time_provider.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "defs/quests/tutorial_names.h"
#include "level/gameplay_energy/gameplay_energy_controller.h"
#include "level/gameplay_energy/gameplay_energy_shop.h"
#include "library/levels_feed_window.h"
#include "library/picture_strip.h"
#include "library/roulette_page.h"
#include "main_screen/main_screen.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "model/gameplay_energy/gameplay_energy_data.h"
#include "model/liveops/subscription_data.h"
#include "model/resources/resources_data.h"
#include "support/painting_test.h"
#include "support/playing_tutorial.h"
#include "support/sent_events.h"
#include "ui/flow/tween_target.h"
#include "ui/hud/hud.h"
#include "ui/input/input_service.h"
#include "ui/recycled/recycable_roulette.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

// The accessors resolve their object afresh on each call, so they follow a window that was
// destroyed and opened again, and Offer() follows the current index.
class GameplayEnergyTest : public PaintingTest {
protected:
    // The group and the availability are set before the HUD and the main screen come up, so both
    // are built with gameplay energy in play. The visibility resolver is likewise added before the
    // screen is activated.
    GameplayEnergyTest() {
        Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
        Energy()->SetIsAvailable(true);
        Resolve<WindowManager>()->AddResolver(Resolve<MainScreenElementVisibilityResolver>());
        HUD::Initialize();
        Await(Resolve<IWindowsService>()->GetScreen<MainScreen>()->SetActiveAsync(true));
    }

    static Ref<ResourceData> Energy() { return Resolve<ResourcesData>()->GameplayEnergy(); }
    static Ref<GameplayEnergyDef> Def() { return Resolve<GameDef>()->GameplayEnergy; }
    static Ref<GameplayEnergyData> Data() { return Resolve<GameplayEnergyData>(); }
    static Ref<GameplayEnergyController> Controller() { return Resolve<GameplayEnergyController>(); }
    static Ref<LevelData> Offer() { return Resolve<LevelsData>()->GetLevel(Data()->CurrentLevelIdx); }
    static Ref<LevelsFeedWindow> Library() { return Resolve<WindowManager>()->GetWindow<LevelsFeedWindow>(); }
    static Ref<DefaultCollectionSetRoulettePage> Page() {
        return Library()->GetPage<DefaultCollectionSetRoulettePage>();
    }
    static Ref<RecycableRoulette> Strip() {
        return Page()->SceneObject()->GetComponentInChildren<RecycableRoulette>(true);
    }

    void OpenLibrary() { Await(Resolve<IWindowsService>()->GetScreen<LevelsFeedWindow>()->CreateAndActivateAsync()); }
    // Looks at the input lock 0.8 seconds after the caller's last step. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void UntilInputIsLockedByTheRoll() {
        RunSeconds(0.8);
        ASSERT_TRUE(Resolve<IInputService>()->IsLocked());
    }
    // Ties three things together: the strip's first item shows the picture that the data names as
    // the offer, its tile is within one unit of the viewport's x = 0, and the page accepts another
    // roll. It therefore holds only once a roll has come to rest.
    static void ExpectOfferInTheMiddle() {
        const Ref<RecycableRoulette> strip = Strip();
        const Ref<SceneObject> tile = strip->VisibleItems().at(strip->FirstItem);
        EXPECT_EQ(tile->GetComponent<ItemDataContext>()->GetContext().As<LevelItem>()->LevelData, Offer());
        EXPECT_NEAR(strip->ViewportRect->InverseTransformPoint(tile->Position()).x, 0, 1);
        EXPECT_TRUE(Page()->CanBeRolledProperty->GetValue());
    }
};

TEST_F(GameplayEnergyTest, PremiumPicturesNeedEnergyExperienceAndPatience) {
    // With 1,000,000 against 1 for any other state, a draw open to premium practically always
    // gives premium, so another result means that premium was held back.
    for (const Ref<RarityStateDef>& rarity : Def()->RarityStates)
        rarity->Weight = rarity->State == RarityState::Premium ? 1'000'000 : 1;
    // The energy must cover the roll and also the start of the picture after it. With prices of 10
    // and 20, for example, 30 would do and 29 would not.
    const int enough = Def()->RollPrice.Get() + Def()->PaintStartPrice.Get();
    const int rolls = Def()->ForcedNonPremiumCount;
    const int interval = Def()->VipIntervalMin.Get() * 60;
    const int now = Resolve<ITimeProvider>()->GetUtcTime();

    // The first case meets each threshold exactly. Each of the others falls short of a single one
    // by 1, which shows that the limits are inclusive and that all three must hold together.
    const struct {
        int Energy, RolledTimes, SinceLastPremium;
        bool IsPremium;
    } cases[] = {{enough, rolls, interval, true},
                 {enough - 1, rolls, interval, false},
                 {enough, rolls - 1, interval, false},
                 {enough, rolls, interval - 1, false}};
    for (const auto& test : cases) {
        Energy()->SetAmount(test.Energy);
        Data()->Restore({.RolledTimes = test.RolledTimes, .LastVipTime = now - test.SinceLastPremium});
        EXPECT_EQ(Controller()->GetLevelsToShow().at(14)->Def->Rarity == "Premium", test.IsPremium);
        // Choosing a premium picture stamps the current time, which restarts the wait for the next
        // one; otherwise the restored time stays.
        EXPECT_EQ(Data()->LastVipTime == now, test.IsPremium);
    }
}

TEST_F(GameplayEnergyTest, ASubscriberHasItsOwnWeightsAndNeedNotWaitForPremium) {
    const int enough = Def()->RollPrice.Get() + Def()->PaintStartPrice.Get();
    const int now = Resolve<ITimeProvider>()->GetUtcTime();
    Resolve<ISubscriptionController>()->ContinueSubscription("subscription_monthly", now + 1000, false);
    Energy()->SetAmount(enough);
    for (const bool subscriberPrefersPremium : {true, false}) {
        for (const Ref<RarityStateDef>& rarity : Def()->RarityStates) {
            const bool isPremium = rarity->State == RarityState::Premium;
            // The ordinary weights speak against premium in both passes. In the first, premium has
            // 0 here and 1,000,000 as its subscription weight, so a premium offer can come only
            // from the subscriber's weights.
            rarity->Weight = isPremium ? 0 : 1;
            rarity->SubscriptionWeight = isPremium == subscriberPrefersPremium ? 1'000'000 : 0;
        }
        // A premium picture was offered a moment ago, which keeps others waiting.
        Data()->Restore({.RolledTimes = Def()->ForcedNonPremiumCount, .LastVipTime = now - 1});
        EXPECT_EQ(Controller()->GetLevelsToShow().at(14)->Def->Rarity == "Premium", subscriberPrefersPremium);
    }
}

TEST_F(GameplayEnergyTest, AnOfferStandsUnlessItsPictureIsGoneOrFinished) {
    Controller()->ForceNextLevel("koi");
    const Ref<LevelData> koi = Controller()->GetLevelsToShow().at(14);
    EXPECT_EQ(koi->Def->Id, "koi");
    koi->SetProgressState(ProgressStateType::Completed);
    EXPECT_NE(Controller()->GetLevelsToShow().at(14), koi);

    Data()->CurrentLevelIdx = 987654;
    const Ref<LevelData> replacement = Controller()->GetLevelsToShow().at(14);
    // The data must hold the replacement's index as well, otherwise the page and the controller
    // would disagree about the offer.
    EXPECT_EQ(replacement, Offer());
    EXPECT_THROW(Controller()->ForceNextLevel("no_such_picture"), std::invalid_argument);
}

TEST_F(GameplayEnergyTest, StartingUpLeavesTheBuffsOfAnOwnedOfferAlone) {
    const Ref<LevelData> offer = Controller()->GetLevelsToShow().at(14);
    // The offer is owned first and given one buff after that, so a count of 1 at the end means
    // that Init neither cleared the buffs nor added to them.
    Resolve<ILevelsCollectionController>()->Add({offer}, nullptr, {"Test", "Test"});
    offer->Buffs().Add(PaintingBuffType::BrushBooster);
    Await(Controller()->Init());
    EXPECT_EQ(offer->Buffs().Count(), 1);
}

TEST_F(GameplayEnergyTest, WithNothingToOfferThePageSaysSo) {
    Def()->MaxSegments = 0;
    OpenLibrary();
    RunSeconds(1);
    Shot("roulette_empty");
    Await(Page()->OnRollPaintButtonClick());
    Await(Page()->OnStartButtonClick());
    EXPECT_EQ(Data()->RolledTimes, 0);
    EXPECT_TRUE(Energy()->IsFull());
    EXPECT_TRUE(Page()->SceneObject()->Find("AllDone")->ActiveInHierarchy());
}

TEST_F(GameplayEnergyTest, ARollThatFindsNothingCostsNothing) {
    OpenLibrary();
    RunSeconds(3);
    // Here the page already shows an offer, and the pictures run out only before the next roll,
    // after the opening roll has had its 3 seconds.
    Def()->MaxSegments = 0;
    Await(Page()->OnRollPaintButtonClick());
    RunSeconds(1);
    EXPECT_EQ(Energy()->DisplayAmountProperty->GetValue(), Energy()->Capacity());
    EXPECT_TRUE(Energy()->IsFull());
    EXPECT_TRUE(Page()->SceneObject()->Find("AllDone")->ActiveInHierarchy());
}

TEST_F(GameplayEnergyTest, TheTimerGroupPaysNothingEvenWhenDrawnForEnergy) {
    // The constructor has already chosen the energy group, where continuing costs something.
    // Without this check, a price that was 0 from the start would pass unnoticed.
    EXPECT_GT(Def()->ContinuePrice.Get(), 0);
    Resolve<AbTestsData>()->SetGroupIdx("018_CoreMechanics", 1);
    EXPECT_EQ(Def()->ContinuePrice.Get(), 0);
}

TEST_F(GameplayEnergyTest, AStripsPriceIsAffordableFromTheMomentItCanBePaid) {
    const int price = Def()->ContinuePrice;
    // The strip is built while one unit is lacking, so the second check proves that its property
    // follows the balance without the strip being built again. Having exactly the price is enough.
    Energy()->SetAmount(price - 1);
    const auto strip = RootContainer().Create<PictureStrip>("Test/ContinueButton");
    EXPECT_FALSE(strip->HasEnoughGameplayEnergyProperty->GetValue());
    Energy()->SetAmount(price);
    EXPECT_TRUE(strip->HasEnoughGameplayEnergyProperty->GetValue());
}

TEST_F(GameplayEnergyTest, TheCentredTileIsTheOfferThroughRollsAndArrivals) {
    OpenLibrary();
    RunSeconds(3);
    ExpectOfferInTheMiddle();
    for (int roll = 0; roll < 3; ++roll) {
        const auto collections = Resolve<ILevelsCollectionController>();
        collections->Add(collections->GetNextRandomLevels(1), nullptr, {"Test", "Test"});
        Await(Page()->OnRollPaintButtonClick());
        // The next roll comes as early as it can, before the pulse of this one.
        RunUntil([] { return Page()->CanBeRolledProperty->GetValue(); });
        ExpectOfferInTheMiddle();
    }
    EXPECT_EQ(Energy()->Amount(), Energy()->Capacity() - 3 * Def()->RollPrice.Get());

    Library()->Destroy();
    RunSeconds(1);
    // The offer is forced and the roulette marked as shown before the window is built. The
    // reopened page then gets 0.6 seconds to settle, against the 3 of the first opening.
    Controller()->ForceNextLevel("sun_mandala");
    Controller()->SetRouletteShown(true);
    OpenLibrary();
    RunSeconds(0.6);
    ExpectOfferInTheMiddle();
    EXPECT_TRUE(Page()->ShowSubscribeProperty->GetValue());
    Shot("roulette_premium");
}

TEST_F(GameplayEnergyTest, ALessonsPremiumOfferIsOpenButInTheGiftLesson) {
    const Ref<PlayingTutorial> tutorial = PlayingTutorial::Install();
    // The order is force, mark, open, because the page has to find the premium offer when it comes
    // up. The lesson's Id must be set before this is called.
    const auto offerPremium = [this] {
        Controller()->ForceNextLevel("sun_mandala");
        Controller()->SetRouletteShown(true);
        OpenLibrary();
        RunSeconds(0.6);
    };
    tutorial->Id = TutorialNames::Energy_2_Bed_Decoring;
    offerPremium();
    EXPECT_FALSE(Page()->ShowSubscribeProperty->GetValue());
    EXPECT_FALSE(Offer()->IsPremiumLocked);
    EXPECT_TRUE(Page()->ExtendedRollingProperty->GetValue());
    Library()->Destroy();
    RunSeconds(1);

    tutorial->Id = TutorialNames::Energy_5_Gift_Energy;
    offerPremium();
    EXPECT_TRUE(Page()->ShowSubscribeProperty->GetValue());
    EXPECT_TRUE(Offer()->IsPremiumLocked);
    EXPECT_FALSE(Page()->ExtendedRollingProperty->GetValue());
}

TEST_F(GameplayEnergyTest, TheGiftLessonReportsWhetherItsFirstStartFollowsARoll) {
    PlayingTutorial::Install()->Id = TutorialNames::Energy_5_Gift_Energy;
    const LevelList& levels = Resolve<LevelsData>()->Levels();
    // A premium offer comes up locked in this lesson, as the test above shows, so a common picture
    // is looked for.
    const auto common = std::ranges::find_if(
        levels, [](const Ref<LevelData>& level) { return level->Def->Rarity == "Common" && !level->IsPremium; });
    ASSERT_NE(common, levels.end());
    Controller()->ForceNextLevel((*common)->Def->Id);
    Controller()->SetRouletteShown(true);
    OpenLibrary();
    RunSeconds(0.6);
    TakeSentEvents();
    Await(Page()->OnStartButtonClick());
    // Nothing was rolled in this run.
    const std::vector<std::string> steps = TakeSentValues("Funnel", "step_id");
    EXPECT_THAT(steps, testing::Contains("first_independent_picture_start_with_no_change"));
    EXPECT_THAT(steps, testing::Not(testing::Contains("first_independent_picture_start_with_change")));
}

TEST_F(GameplayEnergyTest, ARollCutShortUnlocksInputAndStillLands) {
    OpenLibrary();
    UntilInputIsLockedByTheRoll();
    // Hiding the page in the middle of a roll must give the input back at once, or the player
    // could press nothing elsewhere.
    Page()->SetVisible(false);
    EXPECT_FALSE(Resolve<IInputService>()->IsLocked());
    Page()->SetVisible(true);
    RunSeconds(0.6);
    ExpectOfferInTheMiddle();

    // Not awaited, because the library is to be destroyed while this roll is still running.
    Page()->OnRollPaintButtonClick();
    RunSeconds(0.6);
    UntilInputIsLockedByTheRoll();
    Library()->Node()->Destroy();
    RunSeconds(0.1);
    EXPECT_FALSE(Resolve<IInputService>()->IsLocked());
}

TEST_F(GameplayEnergyTest, TooLittleEnergyOpensTheShopWhichSellsOnce) {
    OpenLibrary();
    RunSeconds(3);
    const int little = Def()->RollPrice.Get() - 1;
    Energy()->SetAmount(little);
    const Ref<LevelData> offer = Offer();
    TakeSentEvents();
    Await(Page()->OnRollPaintButtonClick());
    RunSeconds(1);
    EXPECT_EQ(Offer(), offer);
    EXPECT_THAT(TakeSentValues("EnergyMeta", "status"), testing::ElementsAre("fill_window_open"));

    const auto shop = Resolve<WindowManager>()->GetWindow<GameplayEnergyShopWindow>();
    const Ref<GameplayEnergyShopItemBase> item = shop->Items->At(1);
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    const int cost = item->ItemDef->GoldCost;
    // The first press lacks one gold and buys nothing. The balance then covers two purchases and
    // two presses follow, so one cost being left proves that the second was ignored: at a cost of
    // 50, the 100 becomes 50 and not 0.
    gold->SetAmount(cost - 1);
    item->OnButtonClick();
    gold->SetAmount(2 * cost);
    item->OnButtonClick();
    item->OnButtonClick();
    Await(shop->UntilDestroyed());
    RunSeconds(0.1);
    EXPECT_EQ(gold->Amount(), cost);
    EXPECT_EQ(Energy()->Amount(), little + item->Amount());
    EXPECT_TRUE(Page()->HasEnoughGameplayEnergyToRollProperty->GetValue());
    EXPECT_THAT(TakeSentValues("OfferView", "result"), testing::ElementsAre("FromGold"));
}

// Over a screen without the gold bar the price has nowhere to fly from: the energy is sold all the same, once, and
// nothing is logged.
TEST_F(GameplayEnergyTest, TheShopSellsForGoldWithoutTheGoldBar) {
    OpenLibrary();
    RunSeconds(3);
    const int little = Def()->RollPrice.Get() - 1;
    Energy()->SetAmount(little);
    Await(Page()->OnRollPaintButtonClick());
    RunSeconds(1);
    const auto shop = Resolve<WindowManager>()->GetWindow<GameplayEnergyShopWindow>();
    ASSERT_TRUE(shop);
    const Ref<GameplayEnergyShopItemBase> item = shop->Items->At(1);
    const Ref<ResourceData> gold = Resolve<ResourcesData>()->Gold();
    gold->SetAmount(item->ItemDef->GoldCost);
    const Ref<SceneObject> bar = TweenTarget::Get(TweenTargets::GoldIcon);
    // The lookup may find no icon at all, which suits the test as well. If there is one, switching
    // it off is enough for Exists to deny it, as the assertion below confirms.
    if (bar)
        bar->SetActive(false);
    ASSERT_FALSE(TweenTarget::Exists(TweenTargets::GoldIcon));
    item->OnButtonClick();
    Await(shop->UntilDestroyed());
    RunSeconds(0.1);
    EXPECT_EQ(gold->Amount(), 0);
    EXPECT_EQ(Energy()->Amount(), little + item->Amount());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    if (bar)
        bar->SetActive(true);
}

} // namespace
} // namespace TansyBrook
