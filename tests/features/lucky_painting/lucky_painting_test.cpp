/*
 * Plays the card deck of lucky pictures from offer to purchase. An offer item decides whether it
 * can be sold, its click runs the purchase, and the purchase lasts as long as the deck window it
 * opens; the picture is owned once a card is tapped. The main tests use small made-up pictures
 * under a tag of their own, so the number left to win is known. The last test works on the game's
 * own definitions and paintings instead.
 */
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/levels_data.h"
#include "catalogue/pictures/load_paintings_task.h"
#include "catalogue/rewards/picture_rewards.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/lucky_painting/lucky_painting_offer_def.h"
#include "drive/pointer.h"
#include "features/lucky_painting/buy_lucky_painting_command.h"
#include "features/lucky_painting/lucky_painting_offer_item.h"
#include "features/lucky_painting/lucky_painting_window.h"
#include "model/resources/resources_data.h"
#include "model/rewards/reward_def_utils.h"
#include "runtime/types/container.h"
#include "support/main_screen_test.h"
#include "support/model_test.h"
#include "support/pictures.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {
namespace {

class LuckyPaintingTest : public MainScreenTest {
protected:
    /// A shop deck of three cards of the tag `tag`, for 150 gold.
    static Ref<LuckyPaintingOfferDef> Offer(std::string tag) {
        const auto drop = New<LuckyPaintingRewardsDef>();
        drop->CollectionTag = std::move(tag);
        drop->Count = 3;
        const auto offer = New<LuckyPaintingOfferDef>();
        offer->Cost = 150;
        offer->LuckyPainting = {.AdPlacementId = "FreeLootBox", .Drop = drop};
        return offer;
    }
    // Ids are the prefix plus a number from 0, which lets Owned count them by prefix. The indexes
    // start at firstIdx, so callers pick a range that does not meet other pictures.
    static void AddPictures(std::string_view prefix, std::string_view tag, int count, int firstIdx) {
        for (int idx = 0; idx < count; ++idx)
            Resolve<LevelsData>()->Add(firstIdx + idx,
                                       TestPictures::Def(std::string(prefix) + std::to_string(idx), std::string(tag)),
                                       TestPictures::File({2, 2}));
    }
    // Counts by id prefix in the default collection, so pictures owned from elsewhere do not
    // disturb the result.
    static long Owned(std::string_view prefix) {
        const LevelList owned = Resolve<LevelsCollectionData>()->GetDefaultCollection()->CurrentLevels->Items();
        return std::ranges::count_if(owned,
                                     [&](const Ref<LevelData>& level) { return level->Def->Id.starts_with(prefix); });
    }
    // Null while no deck is open, which the tests use as the sign that it has closed or never
    // came.
    static Ref<LuckyPaintingWindow> Cards() { return Resolve<WindowManager>()->GetWindow<LuckyPaintingWindow>(); }
};

TEST_F(LuckyPaintingTest, TheShopsDeckIsPaidInGoldAndItsFirstCardIsFree) {
    AddPictures("clover", "Clover", 4, 900);
    const auto item = RootContainer().Create<LuckyPaintingOfferItem>(Offer("Clover"), "MallPicturesStore");
    EXPECT_TRUE(item->IsAvailableProperty->GetValue());
    EXPECT_EQ(item->Cost(), 150);

    Gold()->Add(1000, true, {});
    const int gold = Gold()->Amount();
    // The task is kept and not awaited: it ends with the deck window, and the test still has to
    // tap in that window.
    const Task<> bought = item->OnButtonClick();
    RunUntil([] { return Cards() && Cards()->IsActive(); });
    // The shop's card is where the coin goes; without the shop no coin flies, and the price is paid all the same.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Gold()->Amount(), gold - 150);
    EXPECT_EQ(Cards()->TitleLocaleKey, "ui.lootbox.luckypicture");
    // The cards are counted after three seconds, which gives the deck time to be dealt.
    RunSeconds(3);
    ASSERT_EQ(Cards()->Items->Count(), 3);
    // The faces show the stars that the albums pay for such a picture, though none of them is owned yet.
    for (const Ref<LuckyPaintingItem>& card : Cards()->Items->Items()) {
        const int stars = Resolve<ILevelsCollectionController>()->GetLevelSizeDef(card->Data)->Stars;
        EXPECT_GT(stars, 0);
        EXPECT_EQ(card->Painting->StarsAmount, stars) << card->Id;
    }
    // The middle card is tapped, so the free card is whichever the player turns first and not a
    // fixed place in the deck.
    Pointer::Tap(Cards()->Items->At(1)->SceneObject());
    RunSeconds(2);
    EXPECT_EQ(Owned("clover"), 1);
    // Leaves with the one free card. The count of owned pictures must stay at 1, so the two other
    // cards are not handed over on closing.
    Pointer::Tap(Cards()->Node()->Find("TakeOne"));
    RunUntil([] { return !Cards(); });
    RunFrames(2);
    EXPECT_TRUE(bought.IsCompleted()) << "the purchase ends with its window";
    EXPECT_EQ(Owned("clover"), 1);
    // Four pictures less the one won leave three.
    EXPECT_TRUE(item->IsAvailableProperty->GetValue()) << "three pictures of the tag are still to be had";
}

TEST_F(LuckyPaintingTest, NoPictureLeftOrTooLittleGoldChargesNothingAndDealsNoDeck) {
    AddPictures("clover", "Clover", 2, 900);
    {
        const auto item = RootContainer().Create<LuckyPaintingOfferItem>(Offer("NoSuchTag"), "MallPicturesStore");
        EXPECT_FALSE(item->IsAvailableProperty->GetValue());
        Gold()->Add(1000, true, {});
        const int gold = Gold()->Amount();
        // The command is run directly, past the item that already reports itself unavailable, so
        // the command must do its own check before it charges.
        Await(RootContainer().Create<BuyLuckyPaintingCommand>(Offer("NoSuchTag"), "MallPicturesStore")->Execute());
        EXPECT_EQ(Gold()->Amount(), gold);
        EXPECT_FALSE(Cards());
    }
    {
        // Leaves exactly 100 gold against a price of 150. The tag has two pictures here, so gold
        // is the only thing lacking.
        Gold()->Spend(Gold()->Amount() - 100, {});
        Await(RootContainer().Create<BuyLuckyPaintingCommand>(Offer("Clover"), "MallPicturesStore")->Execute());
        RunSeconds(1.5);
        EXPECT_EQ(Gold()->Amount(), 100);
        EXPECT_FALSE(Cards()) << "the bank comes in place of the deck";
        TakeErrors();
    }
}

using ShippedLuckyDayTest = ModelTest;

TEST_F(ShippedLuckyDayTest, DealsOnlyThePicturesKeptForIt) {
    // The paintings must be loaded before the deal, since the drop chooses from the pictures known
    // to the game. The collection is then reset so that owned pictures do not narrow the choice.
    Await(New<LoadPaintingsTask>()->RunAsync({}, {}));
    Resolve<LevelsCollectionData>()->Reset();
    Ref<LuckyPaintingDailyBonusDef> day;
    for (const Ref<DailyBonusDef>& each : Resolve<GameDef>()->DailyBonuses->Bonuses)
        if (const auto lucky = each.As<LuckyPaintingDailyBonusDef>())
            day = lucky;
    ASSERT_TRUE(day);
    // Three deals give a picture from outside the kept set more than one chance to turn up.
    for (int deal = 0; deal < 3; ++deal) {
        const RewardList cards = RewardDefUtils::Unpack(day->LuckyPainting.Drop);
        ASSERT_EQ(cards.size(), 4u);
        for (const Ref<RewardDef>& card : cards) {
            // The cast is null for a reward of another kind, so this also proves that the day
            // deals nothing but pictures.
            const auto picture = card.As<LevelsCollectionRewardDef>();
            ASSERT_TRUE(picture);
            EXPECT_TRUE(picture->LevelsIds.at(0).starts_with("lucky_")) << picture->LevelsIds.at(0);
        }
    }
}

} // namespace
} // namespace TansyBrook
