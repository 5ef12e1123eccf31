#pragma once

#include <string>

#include "model/rewards/reward_applier.h"

namespace TansyBrook {

/// The league score of a picture, shown in the level-end reward lists.
struct LeaguesScoreRewardDef : RewardDef, IGroupableReward {
    static constexpr char Resource[] = "LeaguesScore";

    std::string GetGroupId() const override { return Resource; }
    std::string DefaultIconName() const override { return "leaguesScore"; }
    std::string ToString() const override;
};

/// Gives nothing: the score is counted when the picture's results are handled.
class LeaguesScoreRewardApplier : public RewardApplier<LeaguesScoreRewardDef> {
    Ref<IRewardResult> Apply(LeaguesScoreRewardDef& reward, const AdditionalOperationInfo& info) override;
};

} // namespace TansyBrook
