#pragma once

#include "core/commands/command.h"
#include "defs/records/reward_def.h"

namespace TansyBrook {

class ResourcesData;
class WindowManager;

/// Shows rewards that were already given flying to their places, with only those places left on the main screen. A
/// failure costs the animation and nothing else.
class FlowRewardsCommand final : public IExecutableAsyncCommand {
public:
    explicit FlowRewardsCommand(RewardList rewards) : _rewards(std::move(rewards)) {}

    Task<> Execute() override;

private:
    Task<> RewardMustFlow(Ref<RewardDef> reward);

    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Inject<WindowManager> _windowManager;
    RewardList _rewards;
};

} // namespace TansyBrook
