/*
 * Flattens, filters, merges and scales rewards before they are given or shown, and answers
 * questions about their icons and effects. Functions that need a different amount work on clones,
 * because lists share their rewards by reference and a change in place would reach the caller's
 * objects.
 */
#include "model/rewards/reward_def_utils.h"

#include <algorithm>

#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "runtime/values/numbers.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {
namespace RewardDefUtils {

RewardList Unpack(const Ref<RewardDef>& reward) {
    const auto composite = reward.As<IUnpackableReward>();
    // The two overloads call each other until no composite is left, so nested composites flatten
    // fully and in order. A composite must not contain itself, or the recursion would not end.
    return composite ? Unpack(composite->Unpack()) : RewardList{reward};
}

RewardList Unpack(const RewardList& rewards) {
    RewardList singles;
    for (const Ref<RewardDef>& reward : rewards)
        std::ranges::copy(Unpack(reward), std::back_inserter(singles));
    return singles;
}

RewardList Due(RewardList rewards) {
    // The list is a by-value copy, so erasing leaves the caller's list whole, though both hold the
    // same reward objects.
    std::erase_if(rewards, [](const auto& reward) { return !RestrictionDefUtils::IsPasses(reward->Restrictions); });
    return rewards;
}

RewardList Group(const RewardList& rewards) {
    OrderedMap<std::string, Ref<RewardDef>> groups;
    RewardList others;
    for (const Ref<RewardDef>& reward : rewards) {
        // Indexing `groups` creates an empty reference for a new id, which is how the first reward
        // of a group is recognised and cloned. Later ones add only their amount; other fields,
        // such as OverCapacity, stay as the first had them. Gold 10, a reward that does not group,
        // then gold 5 give gold 15 followed by the other reward.
        const auto groupable = reward.As<IGroupableReward>();
        if (!groupable)
            others.push_back(reward);
        else if (Ref<RewardDef>& group = groups[groupable->GetGroupId()])
            group->SetAmount(SaturatingAdd(group->Amount(), reward->Amount()));
        else
            group = reward->Clone();
    }
    RewardList grouped = groups.Values();
    grouped.insert(grouped.end(), others.begin(), others.end());
    return grouped;
}

Ref<RewardDef> Multiply(const Ref<RewardDef>& reward, float multiplier) {
    const Ref<RewardDef> clone = reward->Clone();
    clone->MultiplyAmount(multiplier);
    return clone;
}

Ref<RewardDef> Multiply(const Ref<RewardDef>& reward, int multiplier) {
    const Ref<RewardDef> clone = reward->Clone();
    // The product is formed in 64 bits and then clamped, so 2000000000 times 2 gives 2147483647
    // and does not overflow.
    clone->SetAmount(SaturatingCast<int>(int64_t{reward->Amount()} * multiplier));
    return clone;
}

bool HasTag(const Ref<RewardDef>& reward, std::string_view tag) {
    return reward && std::ranges::count(reward->Tags, tag) > 0;
}

std::optional<ResourceType> TryGetAssociatedResource(const Ref<RewardDef>& reward) {
    return reward ? reward->AssociatedResource() : std::nullopt;
}

std::string GetDefaultIconName(const Ref<RewardDef>& reward) {
    return reward ? reward->DefaultIconName() : "";
}

std::string GetDefaultIconKey(const Ref<RewardDef>& reward) {
    // A full path wins over the icon name. The infinite gameplay energy reward relies on this, as
    // its icon name is empty.
    if (reward && !reward->DefaultIconPath().empty())
        return reward->DefaultIconPath();
    const std::string name = GetDefaultIconName(reward);
    // An empty name is returned as it is, or the key would be the bare folder.
    return name.empty() ? name : ResourceUtils::IconFolder + name;
}

std::string GetEffectTarget(const Ref<RewardDef>& reward) {
    // A missing reward yields an empty icon name and so ends at the play button, like every icon
    // not named below.
    const std::string icon = GetDefaultIconName(reward);
    if (icon == "gold")
        return std::string(TweenTargets::GoldIcon);
    if (icon == "energy")
        return std::string(TweenTargets::EnergyIcon);
    return icon == "star" ? "ResourceBar/Stars/Icon" : std::string(TweenTargets::PlayButton);
}

std::string GetFlowEffectKey(const Ref<RewardDef>& reward) {
    return reward ? reward->FlowEffectKey() : "";
}

} // namespace RewardDefUtils
} // namespace TansyBrook
