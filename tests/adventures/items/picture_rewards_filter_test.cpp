#include "adventures/items/picture_rewards_filter.h"

#include <gmock/gmock.h>

#include "catalogue/rewards/picture_rewards.h"
#include "model/rewards/resource_rewards.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

// The kinds that draw or name pictures pass, kinds derived from them too; the rest, and a missing entry, are left out,
// and the order stays.
TEST_F(GameTest, KeepsThePictureRewardsOfAListInTheirOrder) {
    const RewardList rewards = {
        New<ResourceRewardDef>(),          New<LevelsCollectionRewardDef>(), nullptr,
        New<RandomLevelsCountRewardDef>(), New<LevelsWithTagRewardDef>(),    New<DynamicCollectionRewardDef>(),
        New<LuckyPaintingRewardsDef>(),    New<RandomLevelsRewardDef>(),     New<RandomLevelsCountWithSizeRewardDef>()};
    std::vector<size_t> kept;
    for (const Ref<RewardDef>& reward : AdventurePuctureRewardsTracker::FilterRewards(rewards)) {
        kept.push_back(std::ranges::find(rewards, reward) - rewards.begin());
    }
    EXPECT_THAT(kept, testing::ElementsAre(1, 3, 5, 6, 7, 8));
}

} // namespace
} // namespace TansyBrook
