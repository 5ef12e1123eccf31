// Boxes in the running game, standing in a shop of the test's own.
#include <gtest/gtest.h>

#include "core/commands/command_executor.h"
#include "core/service_locator.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "features/loot_boxes/loot_box_item.h"
#include "features/loot_boxes/open_commands.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "support/scripted_play.h"
#include "ui/windows/window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

using ServiceLocatorHack::Resolve;

// A shop window with one paid and one free box. It implements ILootBoxShop, so boxes opened from
// it count as opened in a shop, unlike in the last test, which opens its box without any shop.
class TestBoxShop final : public Window, public ILootBoxShop {
public:
    TestBoxShop() : Window("Gallery/BoxShop") {}

    const Ref<Property<Ref<LootBoxItem>>> PaidProperty = New<Property<Ref<LootBoxItem>>>();
    const Ref<Property<Ref<LootBoxItem>>> FreeProperty = New<Property<Ref<LootBoxItem>>>();

private:
    void Setup() override {
        // The items are created through the injected container, which the constructor does not
        // have yet, so this waits for Setup. Both are set before the base Setup runs, so that it
        // finds the boxes in place.
        PaidProperty->SetValue(_container->Create<LootBoxItem>("LevelsForCoins", "MallPicturesStore"));
        FreeProperty->SetValue(_container->Create<LootBoxItem>("FreeLevels", "MallPicturesStore"));
        Window::Setup();
    }

    Inject<Container> _container;
};

// Passed to PlayScript by the tests that need the shop. The scripts themselves only wait for its
// buttons and do not open it.
void OpenBoxShop() {
    Resolve<IWindowsService>()->GetScreen<TestBoxShop>()->Activate();
}

// From a fresh data folder to the shop, which opens once the prologue's first cutscene has played.
const std::string ToTheShop = R"(
    until AskGdprWindow/Accept
    tap AskGdprWindow/Accept
    until LaunchScreen/Start
    tap LaunchScreen/Start
    until not FadeLoadingScreen
)";

// Used after a restart. This and the other shared pieces begin and end with a line break, so they
// can be joined to a bare command such as "restart crash" without running into it.
const std::string BackToShop = R"(
    until LaunchScreen/Start
    tap LaunchScreen/Start
    until BoxShop/Buy
    wait 3
)";

// Collects an already opening free box and waits until it has led to the library, where the first
// tile is marked new.
const std::string CollectSmallBox = R"(
    until SmallLootBoxWindow/Collect
    wait 0.3
    shot small_dropped
    tap SmallLootBoxWindow/Tap
    until not SmallLootBoxWindow
    until Feed/Tile[0]/New
)";

// The box starts with 3 left and its opening is saved before any tap. The first tap drops a
// picture, the hasty second is ignored and leaves 2, and two later taps drop the rest. One more
// tap collects, so tiles 0 to 2 are new and there is no new tile 3. After the crash the purchase
// still stands with 100 gold.
TEST(LootBoxPlay, PaidBoxDropsTapByTapAndItsPicturesFlyToTheLibrary) {
    PlayScript(ToTheShop + R"(
        until BoxShop/Buy
        shot shop
        tap BoxShop/Buy
        until LootBoxWindow/Begin
        wait 1
        shot paid_closed
        expect LootBoxWindow/Left = 3
        expect setting stateSaver.localState at LootBoxes.LootBoxes.Id=LevelsForCoins.OpenCount = 1
        tap LootBoxWindow/Tap
        # Too early for the next picture.
        tap LootBoxWindow/Tap
        wait 0.8
        shot paid_first
        until Row/Card[0] within 1
        expect LootBoxWindow/Left = 2
        tap LootBoxWindow/Tap
        until Row/Card[1] within 1.2
        expect not Row/Card[2]
        tap LootBoxWindow/Tap
        wait 0.4
        shot paid_third
        until LootBoxWindow/Collect within 1.5
        wait 0.5
        shot paid_dropped
        expect Row/Card[2]
        expect not Feed/New
        tap LootBoxWindow/Tap
        wait 0.4
        shot paid_claim
        expect not Feed/New
        until Feed/Tile[2]/New within 1
        wait 1
        shot paid_library
        expect not LootBoxWindow
        expect not Feed/Tile[3]/New
        expect ResourceBar/Gold = 100
        restart crash
    )" + BackToShop +
                   R"(
        # Too little gold for another opens the bank, and spends nothing.
        tap BoxShop/Buy
        until BankWindow/Close
        expect not LootBoxWindow
        tap BankWindow/Close
        until not BankWindow
        until ResourceBar/Gold = 100 within 2
    )",
               OpenBoxShop);
}

TEST(LootBoxPlay, FreeBoxKeepsItsTimerAndAdLimitAcrossRestarts) {
    // Waits for the reward before closing the ad. The script below first closes one without
    // waiting for that, and then no box opens and the use count stays at 0/2.
    const std::string watchAd = R"(
        tap BoxShop/Watch
        until PlaceholderAd
        until PlaceholderAd/Earned
        tap PlaceholderAd/Close
    )";
    // The free opening starts a wait of twelve hours, seen as 11:59 after the restart. Two
    // rewarded ads then use up the limit, with a crash after each to show that the count was
    // saved. Once 43200 seconds, the full twelve hours, have passed, the box is due again and
    // opening it puts the ad count back to 0.
    PlayScript(ToTheShop + R"(
        until BoxShop/Due
        tap BoxShop/Due
        wait 1.4
        shot small_opening
    )" + CollectSmallBox +
                   "restart crash" + BackToShop + R"(
        shot shop_waiting
        expect not BoxShop/Due
        expect BoxShop/TimeLeft ~ 11:59
        tap BoxShop/Watch
        until PlaceholderAd/Close
        tap PlaceholderAd/Close
        wait 6
        expect not SmallLootBoxWindow
        expect BoxShop/Used = 0/2
    )" + watchAd + CollectSmallBox +
                   "restart crash" + BackToShop + "expect BoxShop/Used = 1/2" + watchAd + CollectSmallBox +
                   "restart crash" + BackToShop + R"(
        shot shop_spent
        expect BoxShop/Later
        expect not BoxShop/Watch
        restart after 43200
    )" + BackToShop +
                   R"(
        tap BoxShop/Due
        until SmallLootBoxWindow
        expect setting stateSaver.localState at LootBoxes.LootBoxes.Id=FreeLevels.AdOpenCount = 0
    )",
               OpenBoxShop, Json::Parse(R"({"Locale": "ru"})"));
}

TEST(LootBoxPlay, WithGameplayEnergyThePicturesJoinThoseInProgress) {
    PlayScript(ToTheShop + R"(
        until BoxShop/Due
        tap BoxShop/Due
        until SmallLootBoxWindow/Collect
        wait 4
        tap SmallLootBoxWindow/Tap
        wait 0.45
        shot energy_claim
        until not SmallLootBoxWindow
        wait 2
        shot energy_library
        expect Offer/Start
        expect LevelsFeedRouletteWindow/Tabs/2/Count = 2
    )",
               [] {
                   // The group is set before the shop opens, so the box is opened and its pictures
                   // are handed out under the energy rules.
                   Resolve<AbTestsData>()->SetGroupIdx("020_EnergyRoulette", 1);
                   OpenBoxShop();
               });
}

TEST(LootBoxPlay, AnAdNeedsAConnection) {
    // This is an ordinary string, so the line breaks between the commands are written out.
    PlayScript(
        ToTheShop + "until BoxShop/Watch \n tap BoxShop/Watch \n until NoInternetWindow/Code ~ MPFL",
        [] {
            // The next free opening is put far ahead, so the box is not due and the shop offers
            // the ad instead.
            Resolve<LootBoxesData>()->Find("FreeLevels")->SetNextOpenTime(2'000'000'000);
            OpenBoxShop();
        },
        Json::Parse(R"({"Offline": true})"));
}

// Here the window is left with Escape and not with a tap. The pictures are still granted, but the
// library does not open by itself, so the script goes there with the play button and finds all
// three marked new.
TEST(LootBoxPlay, OutsideTheShopThePurchaseStandsWithoutAFlightAndPicturesFlyToThePlayButton) {
    PlayScript(ToTheShop +
                   R"(
        until LootBoxWindow/Begin
        tap LootBoxWindow/Tap
        wait 0.6
        tap LootBoxWindow/Tap
        wait 0.3
        tap LootBoxWindow/Tap
        until LootBoxWindow/Collect
        key Escape
        until not LootBoxWindow within 0.7
        shot paid_to_play
        wait 2
        expect not LevelsFeedWindow
        expect ResourceBar/Gold = 100
        tap MainScreen/PlayButton
        until Feed/Tile[2]/New
    )",
               [] {
                   // The box is opened directly by the command, with no shop window behind it, and
                   // the operation info names where it came from.
                   Resolve<CommandExecutor>()->Execute<OpenLootBoxCommand>(
                       Resolve<LootBoxesData>()->Find("LevelsForCoins"),
                       AdditionalOperationInfo("DBLootBox", "DailyBonus"));
               });
}

} // namespace

// This stands outside the unnamed namespace but can still name TestBoxShop, since such names are
// visible in the enclosing namespace of the same source file.
DESCRIBE(TestBoxShop, Window) {
    PROPERTY(PaidProperty);
    PROPERTY(FreeProperty);
}

} // namespace TansyBrook
