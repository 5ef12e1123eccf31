/*
 * Recognises picture rewards by type tests alone, so FilterRewards drops a reward that matches
 * none of the types listed here.
 */
#include "adventures/items/picture_rewards_filter.h"

#include "catalogue/rewards/picture_rewards.h"

namespace TansyBrook {

bool AdventurePuctureRewardsTracker::GivesPictures(const Ref<RewardDef>& reward) {
    return reward.Is<LuckyPaintingRewardsDef>() || reward.Is<RandomLevelsRewardDef>() ||
           reward.Is<LevelsCollectionRewardDef>() || reward.Is<LevelsWithSizeRewardDef>() ||
           reward.Is<RandomLevelsCountWithSizeRewardDef>() || reward.Is<RandomLevelsCountRewardDef>();
}

} // namespace TansyBrook
