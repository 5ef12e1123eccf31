/*
 * Grants rewards through a level's drop system and checks both what the model holds and which
 * events are raised for the screen to animate. The fixture installs the drops in a child
 * container, and a journal subscribed to the visualizer collects the events in the order they
 * come. Each test drops a reward and then compares the journal with the model's amounts. A
 * resource has a real amount, which changes at once, and a displayed one, which may wait for the
 * event's completion callback.
 */
#include "adventures/drops/drop_system.h"

#include "adventures/drops/drop_events.h"
#include "adventures/drops/items_drop_visualizer.h"
#include "model/adventures/item_reward.h"
#include "model/adventures/items_data.h"
#include "model/boosters/boosters_data.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

/// What the adventure screen would hear of the drops.
class DropJournal : public virtual Object {
public:
    // The handler writes into this journal, so the fixture keeps the journal in a field for as
    // long as drops can be raised.
    explicit DropJournal(ItemsDropVisualizer& visualizer) {
        visualizer.OnDrop.Subscribe(this, [this](Ref<DropEventData> dropEvent) { Drops.push_back(dropEvent); });
    }

    std::vector<Ref<DropEventData>> Drops;
};

/// A level's drops with the visualizer's events caught.
class DropSystemTest : public ModelTest {
protected:
    // The journal comes last because it needs the bound visualizer, and before any drop, so it
    // misses no event.
    DropSystemTest() {
        _level = RootContainer().CreateChild();
        InstallDrops(*_level);
        _level->Bind<ItemsDropVisualizer>();
        _journal = New<DropJournal>(*_level->Resolve<ItemsDropVisualizer>());
    }
    // Disposing in the destructor's body ends the level while the journal still exists, since
    // fields are destroyed only after the body.
    ~DropSystemTest() override { _level->Dispose(); }

    void Drop(const Ref<RewardDef>& reward) {
        _level->Resolve<DropSystem>()->Drop(reward, {1, 2, 3}, {"Adventure", "area_Main_0"});
    }
    static Ref<ResourceData> Resource(ResourceType type) { return Resolve<ResourcesData>()->Get(type); }
    // An item with no data yet counts as zero wood.
    static int Wood() {
        const Ref<ItemData> wood = Resolve<ItemsData>()->Find(ItemType::Wood);
        return wood ? wood->Amount() : 0;
    }

    // Gives the journal's own list rather than a copy, so a test can clear it between drops.
    std::vector<Ref<DropEventData>>& Drops() const { return _journal->Drops; }

private:
    Ref<Container> _level;
    Ref<DropJournal> _journal;
};

TEST_F(DropSystemTest, ACompositeIsGrantedAtOnceAndFliesPartByPart) {
    const int gold = Resource(ResourceType::Gold)->Amount();
    const auto reward = New<CollectionRewardDef>();
    reward->Rewards = {New<ResourceRewardDef>(ResourceType::Gold, 30), New<ItemRewardDef>(ItemType::Wood, 2)};
    Drop(reward);

    EXPECT_EQ(Resource(ResourceType::Gold)->Amount(), gold + 30);
    EXPECT_EQ(Wood(), 2);
    ASSERT_EQ(Drops().size(), 2u);

    const Ref<ResourceDropEventData> coin = Drops()[0].As<ResourceDropEventData>();
    ASSERT_TRUE(coin);
    // One coin stands for all 30 gold, while the wood's event below carries its full amount of 2.
    EXPECT_EQ(coin->Amount, 1);
    EXPECT_EQ(coin->TweenTarget, "ResourceBar/Gold/Icon");
    EXPECT_EQ(coin->IconPath, "Icons/Rewards/gold");
    EXPECT_EQ(coin->WorldPosition, Vector3(1, 2, 3));
    // The bar counts up only as the coin lands.
    EXPECT_EQ(Resource(ResourceType::Gold)->DisplayAmount(), gold);
    ASSERT_TRUE(coin->OnCompleteCallback);
    coin->OnCompleteCallback();
    EXPECT_EQ(Resource(ResourceType::Gold)->DisplayAmount(), gold + 30);

    const Ref<ItemDropEventData> wood = Drops()[1].As<ItemDropEventData>();
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->Amount, 2);
    EXPECT_EQ(wood->IconPath, "Adventures/Items/Wood");
    EXPECT_FALSE(wood->OnCompleteCallback);
}

TEST_F(DropSystemTest, EachResourceFliesToItsOwnPlaceAndOnlyTheCountedOnesAreHeldBack) {
    struct Case {
        ResourceType Type;
        const char* Target;
        bool IsHeldBack;
    };
    for (const Case& c : {Case{ResourceType::Energy, "ResourceBar/Energy/Icon", true},
                          Case{ResourceType::Dynamite, "AdventureScreen/DynamiteButton", true},
                          Case{ResourceType::Star, "ResourceBar/Star/Icon", false},
                          Case{ResourceType::CashbackCoupons, "AdventureScreen/HomeButton", false}}) {
        // Without this, index 0 would still be the event of an earlier case.
        Drops().clear();
        const int before = Resource(c.Type)->DisplayAmount();
        Drop(New<ResourceRewardDef>(c.Type, 2, true));
        ASSERT_EQ(Drops().size(), 1u);
        EXPECT_EQ(Drops()[0].As<ResourceDropEventData>()->TweenTarget, c.Target);
        // The callback is never run here, so a held-back resource still displays its old amount,
        // while the others already show 2 more.
        EXPECT_EQ(Resource(c.Type)->DisplayAmount(), c.IsHeldBack ? before : before + 2) << c.Target;
        EXPECT_EQ(static_cast<bool>(Drops()[0]->OnCompleteCallback), c.IsHeldBack) << c.Target;
    }
}

TEST_F(DropSystemTest, ABoosterIsGrantedWithoutAnythingFlying) {
    const int boosters = Resolve<BoostersData>()->GetBoosterAmount(BoosterType::Bomb);
    Drop(New<BoosterRewardDef>(BoosterType::Bomb, 2));
    // A null reward is accepted and raises no event either.
    Drop(nullptr);
    EXPECT_EQ(Resolve<BoostersData>()->GetBoosterAmount(BoosterType::Bomb), boosters + 2);
    EXPECT_TRUE(Drops().empty());
}

} // namespace
} // namespace TansyBrook
