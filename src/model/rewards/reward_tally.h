#pragma once

#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

class RewardDef;

namespace AnalyticsCoreCollector {

/// Counts the boosters, the over-energy and the resources among the rewards, composites unpacked, as earned in the
/// tally of the picture being painted.
void RegisterRewardEarn(const std::vector<Ref<RewardDef>>& rewards);

} // namespace AnalyticsCoreCollector
} // namespace TansyBrook
