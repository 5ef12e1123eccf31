#pragma once

#include <optional>

#include "binding/animated_values.h"
#include "binding/linked_context.h"
#include "defs/records/resource_type.h"
#include "defs/records/reward_def.h"
#include "rewards/reward_item.h"

namespace TansyBrook {

class ResourceFlowOperation;
class ResourcesData;

/// A reward on the reward screen, which pops and flies to its place.
class DropRewardItem final : public IconRewardItem, public virtual ISceneObjectLinkedContext {
public:
    explicit DropRewardItem(const Ref<RewardDef>& reward);

    /// The delay is in real seconds. `isHeldBack`: the counter already shows the amount less this reward, as a gift
    /// still wrapped has it, so the flight only raises it. A failure is logged, and the task still succeeds.
    Task<> PopAndDrop(float delay, bool isHeldBack = false);

    /// For infinite energy the key of a text, shown in place of the amount.
    std::string Duration;
    const Ref<AnimationTriggerController> Popping = New<AnimationTriggerController>(5.0f);

private:
    /// None for a kind that does not fly.
    Ref<ResourceFlowOperation> PrepareFlight(bool isHeldBack);

    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Ref<RewardDef> _reward;
};

bool IsPictureCountReward(const Ref<RewardDef>& reward);
/// The counter that the reward's icons raise as they land on it; none for those that fly to the play button or only
/// light a mark up (boosters, pictures, infinite energy).
std::optional<ResourceType> CountedUpResource(const Ref<RewardDef>& reward);
/// Lowers the counter of each reward by its amount, for the flights of a reward screen made with its counters held
/// back to raise again.
void HoldBackCounters(ResourcesData& resources, const RewardList& rewards);
/// Puts those counters back to the amounts there are, when no flight is to raise them.
void ReleaseHeldBackCounters(ResourcesData& resources, const RewardList& rewards);

} // namespace TansyBrook
