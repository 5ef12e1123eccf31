// Which rewards of a list give pictures.
#pragma once

#include <ranges>

#include "defs/records/reward_def.h"

namespace TansyBrook {

struct AdventurePuctureRewardsTracker {
    /// Whether the reward draws or names pictures; false for none.
    static bool GivesPictures(const Ref<RewardDef>& reward);

    /// The picture rewards of the list, lazily and in order.
    template <std::ranges::viewable_range Rewards>
    static auto FilterRewards(Rewards&& rewards) {
        return std::forward<Rewards>(rewards) | std::views::filter(&GivesPictures);
    }
};

} // namespace TansyBrook
