/*
 * Drives the small shop that opens when a resource is bought by command, and checks the balances
 * once its coins have landed. Amount is the balance itself and DisplayAmount the figure on the
 * bar, so both are compared after the flight.
 */
#include "core/commands/command_executor.h"
#include "model/resources/resources_data.h"
#include "monetisation/shop/mini_shop_window.h"
#include "monetisation/shop/purchase_commands.h"
#include "support/main_screen_test.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

using MiniShopTest = MainScreenTest;

TEST_F(MiniShopTest, SellsAResourceOverItsCapacityOnceAndOnlyForEnoughGold) {
    const Ref<ResourcesData> resources = Resolve<ResourcesData>();
    resources->Gold()->SetAmount(50);
    Resolve<CommandExecutor>()->Execute<PurchaseResourceCommand>(ResourceType::Energy, "Test");
    RunSeconds(1);
    const Ref<MiniShopWindow> shop = Resolve<WindowManager>()->GetWindow<MiniShopWindow>();
    // Calls the pack's handler directly, with no pointer involved, so two presses can follow each
    // other within one frame.
    const auto press = [&](int cost) {
        shop->Packs->Find([cost](const auto& pack) { return pack->Cost == cost; })->OnPurchaseButtonClick();
    };

    press(100);
    RunSeconds(2);
    EXPECT_FALSE(shop->IsDestroyed());
    EXPECT_EQ(resources->Gold()->DisplayAmount(), 50);

    // The balance of 50 covers one pack. The second press comes before any frame has run and must
    // add nothing: gold ends at 0, not -50.
    press(50);
    press(50);
    RunSeconds(5);
    EXPECT_TRUE(shop->IsDestroyed());
    EXPECT_EQ(resources->Gold()->Amount(), 0);
    EXPECT_EQ(resources->Gold()->DisplayAmount(), 0);
    EXPECT_EQ(resources->Energy()->Amount(), 125);
}

TEST_F(MiniShopTest, ClosingItWhileTheCoinsFlyStillBuysThePack) {
    const Ref<ResourcesData> resources = Resolve<ResourcesData>();
    Resolve<CommandExecutor>()->Execute<PurchaseResourceCommand>(ResourceType::Energy, "Test");
    RunSeconds(1);
    const Ref<MiniShopWindow> shop = Resolve<WindowManager>()->GetWindow<MiniShopWindow>();
    (*shop->Packs->begin())->OnPurchaseButtonClick();
    // Five frames leave the coins in the air when the window is destroyed.
    RunFrames(5);
    shop->Destroy();
    RunSeconds(5);
    EXPECT_EQ(resources->Gold()->Amount(), 250);
    EXPECT_EQ(resources->Gold()->DisplayAmount(), 250);
    EXPECT_EQ(resources->Energy()->Amount(), 125);
}

} // namespace

} // namespace TansyBrook
