#pragma once

#include <string>

#include "model/rewards/reward_results.h"

namespace TansyBrook {

/// Collects what is given while it is attached to the RewardsController, so that a screen can show it.
class RewardsTracker : public virtual Object {
public:
    /// With a reason that is not blank, it takes only the results of operations with that reason.
    explicit RewardsTracker(std::string changeReason = {}) : ChangeReason(std::move(changeReason)) {}

    bool TryAddResult(const Ref<IRewardResult>& result, const std::string& reason);
    /// The results, each unpackable one replaced by its items.
    RewardResultList Unpack() const;

    const std::string ChangeReason;
    RewardResultList RewardResults;
};

namespace RewardsTrackerExtensions {

/// The result's items, one level deep, or else the result itself.
RewardResultList Unpack(const Ref<IRewardResult>& result);

} // namespace RewardsTrackerExtensions
} // namespace TansyBrook
