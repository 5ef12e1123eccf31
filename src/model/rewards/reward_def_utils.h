#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "defs/records/reward_def.h"

namespace TansyBrook {

/// Works with rewards without giving them. None of these changes its input.
namespace RewardDefUtils {

/// Replaces composites by their members, depth first.
RewardList Unpack(const Ref<RewardDef>& reward);
RewardList Unpack(const RewardList& rewards);
/// Those whose restrictions pass now.
RewardList Due(RewardList rewards);
/// A clone of the first reward of each group, with the group's whole amount; then the rewards that do not group.
RewardList Group(const RewardList& rewards);

/// A clone with the multiplied amount, rounded down.
Ref<RewardDef> Multiply(const Ref<RewardDef>& reward, float multiplier);
Ref<RewardDef> Multiply(const Ref<RewardDef>& reward, int multiplier);
template <class Number>
RewardList Multiply(RewardList rewards, Number multiplier) {
    for (Ref<RewardDef>& reward : rewards)
        reward = Multiply(reward, multiplier);
    return rewards;
}

// The rest also take no reward, and give the empty text where there is no answer.
bool HasTag(const Ref<RewardDef>& reward, std::string_view tag);
std::optional<ResourceType> TryGetAssociatedResource(const Ref<RewardDef>& reward);
std::string GetDefaultIconName(const Ref<RewardDef>& reward);
/// The key of the kind's sprite, whatever the reward's own `Icon`.
std::string GetDefaultIconKey(const Ref<RewardDef>& reward);
/// The anchor to which the reward's icon flies.
std::string GetEffectTarget(const Ref<RewardDef>& reward);
std::string GetFlowEffectKey(const Ref<RewardDef>& reward);

} // namespace RewardDefUtils
} // namespace TansyBrook
