/*
 * Collects reward results that pass a filter on the operation's reason and keeps them as they
 * came, flattening them into a new list on request.
 */
#include "model/rewards/rewards_tracker.h"

#include <algorithm>

#include "runtime/text/text.h"

namespace TansyBrook {

bool RewardsTracker::TryAddResult(const Ref<IRewardResult>& result, const std::string& reason) {
    // With ChangeReason "Quest", a result for "Quest" is kept and one for "Shop" refused; a blank
    // ChangeReason keeps both. Null results are refused in either case.
    if (!result || (!IsBlank(ChangeReason) && reason != ChangeReason))
        return false;
    RewardResults.push_back(result);
    return true;
}

RewardResultList RewardsTracker::Unpack() const {
    RewardResultList all;
    // Builds a separate list, so RewardResults still holds the composites and Unpack can be called
    // again.
    for (const Ref<IRewardResult>& result : RewardResults)
        std::ranges::copy(RewardsTrackerExtensions::Unpack(result), std::back_inserter(all));
    return all;
}

RewardResultList RewardsTrackerExtensions::Unpack(const Ref<IRewardResult>& result) {
    const auto composite = result.As<IUnpackableRewardResult>();
    return composite ? composite->Unpack() : RewardResultList{result};
}

} // namespace TansyBrook
