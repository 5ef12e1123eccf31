#pragma once

#include "core/commands/command.h"
#include "defs/records/reward_def.h"
#include "model/rewards/reward_results.h"

namespace TansyBrook {

class HistoryWindowManager;
class IContext;
class ResourcesData;
class Window;

// Both commands hold the shown amounts back as soon as they are made, and let them catch up as the icons land. Neither
// fails: an error is logged, and the shown amounts are put right.

/// Closes the stacked windows and flies what a purchase gave from the centre of the screen, each result as soon as the
/// place it goes to is there.
class PlayRewardsDropEffectsCommand final : public IExecutableAsyncCommand {
public:
    explicit PlayRewardsDropEffectsCommand(RewardResultList rewardResults) : _results(std::move(rewardResults)) {}

    Task<> Execute() override;

private:
    void Setup() override;
    Task<> Drop(Ref<IRewardResult> result, float delay);
    Task<> DropResource(const ResourceRewardResult& result);
    Task<> DropToPlayButton(std::string effectKey, int icons, Ref<IContext> context = nullptr);

    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Inject<HistoryWindowManager> _windowsHistory;
    RewardResultList _results;
};

/// Flies the rewards of a finished album out of its window.
class PlayCollectionSetRewardsDropEffectsCommand final : public IExecutableAsyncCommand {
public:
    PlayCollectionSetRewardsDropEffectsCommand(Ref<Window> window, RewardList rewards)
        : _window(std::move(window)), _rewards(std::move(rewards)) {}

    Task<> Execute() override;

private:
    void Setup() override;
    Task<> Drop(Ref<RewardDef> reward);

    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Ref<Window> _window;
    RewardList _rewards;
};

} // namespace TansyBrook
