#pragma once

#include "binding/collection.h"
#include "defs/records/reward_def.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class AdWatchedRewardItem;

/// Shows what a rewarded video gave, and sees each reward off with an effect.
class AdWatchedWindow final : public Window {
public:
    explicit AdWatchedWindow(RewardList rewards)
        : Window("UI/AdWatchedWindow/AdWatchedWindow"), _rewardDefs(std::move(rewards)) {}

    void OnOkButtonClick();

    const Ref<Collection<AdWatchedRewardItem>> Rewards = New<Collection<AdWatchedRewardItem>>();

private:
    /// Throws for a reward without a template among the window's icons.
    void Setup() override;

    RewardList _rewardDefs;
};

} // namespace TansyBrook
