/*
 * Exercises the path from a mall offer to its card: the offer carries only a product id, the
 * factory looks for a collection set among that product's rewards, and the card shows that set's
 * data with the store's price. The fixture drives this through the real factory and controllers,
 * which it resolves from the container. Tests that need a card call Start first, and a null result
 * from Create means that no card is offered. Ownership, late prices and broken products are
 * covered as variations of the same request.
 */
#include <gmock/gmock.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "catalogue/rewards/picture_rewards.h"
#include "defs/catalogue/level_def.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/mall/mall_def.h"
#include "liveops/mall/collection_set_offer_item.h"
#include "liveops/mall/collection_set_offer_items_factory.h"
#include "model/rewards/resource_rewards.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "support/pictures.h"
#include "support/store_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char SetId[] = "CottagePantry";
constexpr char Product[] = "collection_set_cottage_pantry";

/// The shipped set for sale, with the shipped pictures and the stand-in store.
class CollectionSetOffersTest : public StoreTest {
protected:
    // The argument is the store's JSON settings; the default leaves them all unset. The picture
    // load is awaited, so Reset runs only after it has finished.
    void Start(std::string_view store = "{}") {
        StartStore(store);
        Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
        Resolve<LevelsCollectionData>()->Reset();
    }
    static Ref<CollectionSetOfferDef> Offer(std::string productId = Product) {
        const auto offer = New<CollectionSetOfferDef>();
        offer->ProductId = std::move(productId);
        return offer;
    }
    static Ref<CollectionSetOfferItem> Create(const Ref<CollectionSetOfferDef>& offer, bool skipOwned = true) {
        return Resolve<CollectionSetOfferItemsFactory>()->Create(offer, skipOwned);
    }
    // Adds the set straight through the controller, with no store purchase. The result is dropped,
    // so a failed add shows up only in the expectations that follow.
    static void Buy() { Resolve<ILevelsCollectionController>()->TryAddCollectionSet(SetId, {}); }
};

TEST_F(CollectionSetOffersTest, TheCardShowsTheSetsPicturesStarsBonusAndPrice) {
    Start();
    const Ref<CollectionSetOfferItem> card = Create(Offer());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Id(), SetId);
    EXPECT_EQ(card->Name(), "ui.collection.CottagePantry");
    EXPECT_EQ(card->CollectionSize(), 4);
    // The gap after the dollar sign is a no-break space; an ordinary space here would fail the
    // comparison.
    EXPECT_EQ(card->Cost(), "$\u00A02.99");
    EXPECT_EQ(card->PixelBucksReward, 5);
    // The pictures pay the albums' stars for their size, not what was baked into them.
    int stars = 0;
    for (const Ref<LevelData>& level : card->Levels)
        stars += Resolve<ILevelsCollectionController>()->GetLevelSizeDef(level)->Stars;
    EXPECT_EQ(card->TotalStars, stars);
    // Without this, the equality above would also pass if both sums were zero.
    EXPECT_GT(stars, 0);
    EXPECT_TRUE(card->CoverTexture());

    bool clicked = false;
    // The returned card is ignored: this request is for the same product, so its callback must
    // reach the card already held, which the click below proves.
    Resolve<CollectionSetOfferItemsFactory>()->Create(
        Offer(), true,
        CollectionSetOfferItem::ClickCallback(card, [&](Ref<CollectionSetOfferItem>) { clicked = true; }));
    EXPECT_FALSE(card->IsViewedProperty()->GetValue());
    card->OnClick();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(Resolve<LevelsCollectionData>()->GetCollection(SetId)->IsViewed());
}

TEST_F(CollectionSetOffersTest, ACardIsMadeOnceAndABoughtSetIsSkippedOnlyWhenAsked) {
    Start();
    {
        // The inner scope releases this reference before Restart.
        const Ref<CollectionSetOfferItem> card = Create(Offer());
        ASSERT_TRUE(card);
        EXPECT_EQ(Create(Offer()), card) << "the same card for the same product";
        Buy();
        EXPECT_FALSE(Create(Offer(), true));
        EXPECT_EQ(Create(Offer(), false), card) << "the story book and the albums still find it";
        EXPECT_EQ(card->CollectionSize(), 4) << "a card keeps what it showed when it was made";
    }

    // A set bought before anyone asked for its card never gets one.
    Restart();
    Start();
    Buy();
    // Even with skipOwned off the result is null, unlike above, where the card already existed
    // when the set was bought.
    EXPECT_FALSE(Create(Offer(), false));
}

TEST_F(CollectionSetOffersTest, ACardMadeBeforeTheStoreHadAPriceTakesItAtItsNextRequest) {
    // The store takes 3 seconds to start, so the first request finds no price and the 4 seconds
    // run below carry it past that point.
    Start(R"({"StartSeconds": 3})");
    const Ref<CollectionSetOfferItem> card = Create(Offer());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Cost(), "");
    RunSeconds(4);
    EXPECT_EQ(Create(Offer()), card);
    EXPECT_EQ(card->Cost(), "$\u00A02.99");
}

TEST_F(CollectionSetOffersTest, TheFirstSetRewardOfTheProductNamesTheSet) {
    Start();
    const auto set = [](std::string id) {
        const auto reward = New<LevelsCollectionSetRewardDef>();
        reward->Id = std::move(id);
        return reward;
    };
    const auto inApps = Resolve<InAppsController>();
    // Gold comes first on purpose: the lookup has to pass over rewards of other kinds to reach the
    // set.
    inApps->SetProductReward("gold_small", {New<ResourceRewardDef>(ResourceType::Gold, 100), set(SetId)});
    const Ref<CollectionSetOfferItem> card = Create(Offer("gold_small"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Id(), SetId);

    inApps->SetProductReward("gold_medium", {New<ResourceRewardDef>(ResourceType::Gold, 100)});
    EXPECT_FALSE(Create(Offer("gold_medium")));
    EXPECT_FALSE(Create(Offer("no_such_product")));
    inApps->SetProductReward("gold_large", {set("NoSuchSet")});
    EXPECT_FALSE(Create(Offer("gold_large")));
    // Exactly one error is expected, so a product without a set and an unknown product both give
    // null silently; only a reward naming an unknown set is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no such collection set: NoSuchSet")));
}

TEST_F(CollectionSetOffersTest, StarsAreTheFirstStarRewardOfEachPicture) {
    const auto picture = [](RewardList rewards) {
        const auto def = New<LevelDef>();
        const auto reward = New<CollectionRewardDef>();
        reward->Rewards = std::move(rewards);
        def->Reward = reward;
        return New<LevelData>(0, def, TestPictures::File({2, 2}));
    };
    const LevelList levels = {
        picture({New<ResourceRewardDef>(ResourceType::Gold, 9), New<ResourceRewardDef>(ResourceType::Star, 2),
                 New<ResourceRewardDef>(ResourceType::Star, 7)}),
        picture({New<ResourceRewardDef>(ResourceType::Gold, 9)}),
        picture({New<ResourceRewardDef>(ResourceType::Star, 3)}),
    };
    // 2 + 0 + 3 = 5: the first picture's later 7 is ignored, its gold never counts, and a picture
    // without stars adds nothing. Adding every star reward would give 12.
    EXPECT_EQ(CollectionSetOfferItemsFactory::CalculateTotalStarsCount(levels), 5);
    EXPECT_EQ(CollectionSetOfferItemsFactory::CalculateTotalStarsCount({}), 0);
}

} // namespace
} // namespace TansyBrook
