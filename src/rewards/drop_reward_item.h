#pragma once

#include "binding/animated_values.h"
#include "binding/linked_context.h"
#include "rewards/reward_item.h"

namespace TansyBrook {

class ResourceFlowOperation;
class ResourcesData;

/// A reward on the reward screen, which pops and flies to its place.
class DropRewardItem final : public IconRewardItem, public virtual ISceneObjectLinkedContext {
public:
    explicit DropRewardItem(const Ref<RewardDef>& reward);

    /// The delay is in real seconds. A failure is logged, and the task still succeeds.
    Task<> PopAndDrop(float delay);

    /// For infinite energy the key of a text, shown in place of the amount.
    std::string Duration;
    const Ref<AnimationTriggerController> Popping = New<AnimationTriggerController>(5.0f);

private:
    /// None for a kind that does not fly.
    Ref<ResourceFlowOperation> PrepareFlight();

    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Ref<RewardDef> _reward;
};

bool IsPictureCountReward(const Ref<RewardDef>& reward);

} // namespace TansyBrook
