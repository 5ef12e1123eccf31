/*
 * Grants a reward to the player first and then turns its single parts into visuals. Drop offers
 * each part to the processors in list order until one accepts it, and the item and resource
 * processors pass what they accept to the ItemsDropVisualizer. For four resource types the display
 * amount is stepped back here and restored by a callback on the drop event, which is why the grant
 * has to come before the processors run.
 */
#include "adventures/drops/drop_system.h"

#include "adventures/drops/drop_events.h"
#include "adventures/drops/items_drop_visualizer.h"
#include "defs/records/resource_utils.h"
#include "model/adventures/item_reward.h"
#include "model/resources/resource_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

/// The resources whose bars and buttons count up only as the icon lands.
bool IsHeldBack(ResourceType type) {
    return type == ResourceType::Energy || type == ResourceType::Gold || type == ResourceType::PixelBucks ||
           type == ResourceType::Dynamite;
}

} // namespace

bool BoostersDropProcessor::TryProcess(const Ref<RewardDef>& reward, Vector3) {
    // Boosters have no place on the adventure screen to fly to.
    return reward.Is<BoosterRewardDef>();
}

bool ItemsDropProcessor::TryProcess(const Ref<RewardDef>& reward, Vector3 worldPosition) {
    const Ref<ItemRewardDef> item = reward.As<ItemRewardDef>();
    if (!item)
        return false;
    _itemsDropVisualizer->DropItem(item->ItemType, item->Amount(), worldPosition);
    return true;
}

std::string ResourcesDropProcessor::TargetOf(ResourceType type) const {
    // A custom target wins over the default tween target, and an empty default falls back to the
    // home button. Dynamite is found in the map and so never reaches the fallback.
    if (const auto custom = _customTargets.find(type); custom != _customTargets.end())
        return custom->second;
    std::string target = ResourceUtils::GetDefaultTweenTarget(type);
    return target.empty() ? DefaultTargetPath : target;
}

bool ResourcesDropProcessor::TryProcess(const Ref<RewardDef>& reward, Vector3 worldPosition) {
    const Ref<ResourceRewardDef> resourceReward = reward.As<ResourceRewardDef>();
    if (!resourceReward)
        return false;
    const ResourceType type = resourceReward->ResourceType;
    const bool isHeldBack = IsHeldBack(type);
    // The reward is already applied at this point, so the display amount is lowered by it: at 120
    // with a reward of 20 the player sees 100 until the callback resets it.
    if (isHeldBack) {
        const Ref<ResourceData> resource = _resources->Get(type);
        resource->SetDisplayAmount(resource->DisplayAmount() - resourceReward->Amount());
    }

    const Ref<ResourceDropEventData> dropEvent = New<ResourceDropEventData>();
    dropEvent->IconPath = ResourceUtils::GetIconPath(type);
    // One icon, whatever the amount.
    dropEvent->Amount = 1;
    dropEvent->WorldPosition = worldPosition;
    dropEvent->TweenTarget = TargetOf(type);
    if (isHeldBack) {
        // The callback may run long after this call, so it holds the resource weakly and does
        // nothing if the data is gone by then.
        const Weak<ResourceData> resource = _resources->Get(type);
        dropEvent->OnCompleteCallback = [resource] {
            if (const Ref<ResourceData> held = resource)
                held->ResetDisplayAmount();
        };
    }
    _itemsDropVisualizer->Drop(dropEvent);
    return true;
}

void DropSystem::Setup() {
    // Drop walks this list, so until it is filled a reward would be granted without a visual.
    _dropProcessors = {_boosters.Get(), _items.Get(), _resources.Get()};
}

void DropSystem::Drop(const Ref<RewardDef>& reward, Vector3 worldPosition, const AdditionalOperationInfo& info) {
    if (!reward)
        return;
    // The player has the reward from here on, whatever the screen shows of it.
    _rewardsController->Apply(reward, info);
    for (const Ref<RewardDef>& single : RewardDefUtils::Unpack(reward)) {
        // The search ends at the first processor that returns true, so a part is shown at most
        // once.
        for (const Ref<IDropProcessor>& processor : _dropProcessors) {
            if (processor->TryProcess(single, worldPosition))
                break;
        }
    }
}

void InstallDrops(Container& levelContainer) {
    levelContainer.Bind<DropSystem>();
    levelContainer.Bind<BoostersDropProcessor>();
    levelContainer.Bind<ItemsDropProcessor>();
    levelContainer.Bind<ResourcesDropProcessor>();
}

} // namespace TansyBrook
