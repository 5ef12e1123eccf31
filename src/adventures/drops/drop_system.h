// Where an obstacle stood, its reward drops: granted at once, then shown flying part by part to the adventure screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/operation_info.h"
#include "defs/records/resource_type.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class ItemsDropVisualizer;
class ResourcesData;
class RewardsController;
class RewardDef;

/// Shows one kind of single reward.
class IDropProcessor : public virtual Object {
public:
    /// False when the reward is not of the processor's kind.
    virtual bool TryProcess(const Ref<RewardDef>& reward, Vector3 worldPosition) = 0;
};

/// Boosters drop with no visual of their own.
class BoostersDropProcessor final : public IDropProcessor {
public:
    bool TryProcess(const Ref<RewardDef>& reward, Vector3 worldPosition) override;
};

/// Adventure items fly to their slots.
class ItemsDropProcessor final : public IDropProcessor {
public:
    bool TryProcess(const Ref<RewardDef>& reward, Vector3 worldPosition) override;

private:
    Inject<ItemsDropVisualizer> _itemsDropVisualizer;
};

/// One icon of a resource flies to its bar or button; until it lands the bar shows the amount from before.
class ResourcesDropProcessor final : public IDropProcessor {
public:
    static constexpr char DefaultTargetPath[] = "AdventureScreen/HomeButton";
    static constexpr char DynamiteTarget[] = "AdventureScreen/DynamiteButton";

    bool TryProcess(const Ref<RewardDef>& reward, Vector3 worldPosition) override;
    /// The place on the adventure screen where an icon of the resource lands.
    std::string TargetOf(ResourceType type) const;

private:
    Inject<ResourcesData> _resources;
    Inject<ItemsDropVisualizer> _itemsDropVisualizer;
    const std::map<ResourceType, std::string> _customTargets = {{ResourceType::Dynamite, DynamiteTarget}};
};

class DropSystem final : public virtual Object {
public:
    /// Grants the whole reward, then offers each of its single rewards to the processors in turn; one that none takes
    /// is granted without a visual. Nothing for none.
    void Drop(const Ref<RewardDef>& reward, Vector3 worldPosition, const AdditionalOperationInfo& info);

private:
    void Setup() override;

    Inject<RewardsController> _rewardsController;
    Inject<BoostersDropProcessor> _boosters;
    Inject<ItemsDropProcessor> _items;
    Inject<ResourcesDropProcessor> _resources;
    /// Boosters, items, resources.
    std::vector<Ref<IDropProcessor>> _dropProcessors;
};

/// Binds the drop system and its processors in a level's container.
void InstallDrops(Container& levelContainer);

} // namespace TansyBrook
