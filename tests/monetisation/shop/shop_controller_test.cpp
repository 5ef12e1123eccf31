/*
 * Buys a made-up product through the shop controller and checks that payment, reward and callback
 * come together or not at all.
 */
#include "monetisation/shop/shop_controller.h"

#include "model/resources/resources_data.h"
#include "runtime/data/json.h"
#include "runtime/types/serializer.h"
#include "support/main_screen_test.h"

namespace TansyBrook {

namespace {

using ShopControllerTest = MainScreenTest;

struct StarsForGold final : IGameProductDef {
    std::string Id() const override { return "stars"; }
    int Cost() const override { return 200; }
    RewardList Rewards() const override {
        return FromJson<RewardList>(
            Json::Parse(R"([{"$Type": "ResourceRewardDef", "ResourceType": "Star", "Amount": 3}])"));
    }
};

TEST_F(ShopControllerTest, AProductIsGivenOnlyWhenItHasBeenPaidFor) {
    const Ref<ShopController> shop = Resolve<ShopController>();
    const auto product = New<StarsForGold>();
    int purchases = 0;
    // Counts completed purchases; a refused one must leave it alone.
    const Callback<void()> count(shop, [&] { ++purchases; });

    // The first purchase takes 200 and leaves 100, which is less than the cost. The second
    // therefore throws, with the count still 1 and the stars still 3.
    shop->PurchasePack(*product, count, "Test");
    EXPECT_FALSE(shop->CanPurchasePack(*product));
    EXPECT_ANY_THROW(shop->PurchasePack(*product, count, "Test"));
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(shop->Currency()->Amount(), 100);
    EXPECT_EQ(Resolve<ResourcesData>()->Star()->Amount(), 3);
}

} // namespace

} // namespace TansyBrook
