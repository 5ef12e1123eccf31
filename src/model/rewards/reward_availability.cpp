/*
 * Decides by recursion whether rewards can still be given. A reward that can answer for itself is
 * asked first, a composite is judged by its members, and any other reward counts as available. One
 * context travels through the whole check, so later rewards can see what earlier ones put there.
 */
#include "model/rewards/reward_availability.h"

#include <algorithm>

namespace TansyBrook {
namespace RewardDefExtensions {

bool IsRewardAvailable(const Ref<RewardDef>& reward, Container& container, RewardAvailabilityCheckContext& context) {
    if (const auto dynamic = reward.As<IDynamicAvailabilityReward>())
        return dynamic->IsRewardAvailable(container, context);
    if (const auto composite = reward.As<IUnpackableReward>()) {
        const RewardList members = composite->Unpack();
        // The emptiness test is needed because all_of is true for an empty list.
        return !members.empty() && IsRewardsAvailable(members, container, context);
    }
    return true;
}

bool IsRewardsAvailable(const RewardList& rewards, Container& container, RewardAvailabilityCheckContext& context) {
    // Stops at the first unavailable reward, so those after it are not asked and add nothing to
    // the context.
    return std::ranges::all_of(rewards,
                               [&](const auto& reward) { return IsRewardAvailable(reward, container, context); });
}

bool IsRewardsAvailable(const RewardList& rewards, Container& container) {
    RewardAvailabilityCheckContext context;
    return IsRewardsAvailable(rewards, container, context);
}

} // namespace RewardDefExtensions
} // namespace TansyBrook
