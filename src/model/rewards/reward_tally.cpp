/*
 * Sorts earned rewards into the analytics tally by class: boosters by their id, over-energy under
 * a key of its own, and general resources by type. Kinds that match no branch are passed over,
 * PixelBucksRewardDef among them, since it does not derive from ResourceRewardDef.
 */
#include "model/rewards/reward_tally.h"

#include "analytics/trackers/analytics_core_collector.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"

namespace TansyBrook::AnalyticsCoreCollector {

void RegisterRewardEarn(const std::vector<Ref<RewardDef>>& rewards) {
    for (const Ref<RewardDef>& reward : RewardDefUtils::Unpack(rewards)) {
        if (const auto booster = reward.As<BoosterRewardDef>())
            RegisterEarn(IdOf(booster->BoosterType), reward->Amount());
        else if (reward.Is<OverEnergyRewardDef>())
            RegisterEarn("OverEnergy", reward->Amount());
        else if (const auto resource = reward.As<ResourceRewardDef>())
            RegisterResourceEarn(resource->ResourceType, reward->Amount());
    }
}

} // namespace TansyBrook::AnalyticsCoreCollector
