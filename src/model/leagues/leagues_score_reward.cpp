/*
 * Gives the league score reward its text, built around the amount, and an applier that changes
 * nothing and returns a null result.
 */
#include "model/leagues/leagues_score_reward.h"

#include <fmt/format.h>

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LeaguesScoreRewardDef, RewardDef) {}

std::string LeaguesScoreRewardDef::ToString() const {
    return TextWith(fmt::format("Amount={}", Amount()));
}

Ref<IRewardResult> LeaguesScoreRewardApplier::Apply(LeaguesScoreRewardDef&, const AdditionalOperationInfo&) {
    return nullptr;
}

} // namespace TansyBrook
