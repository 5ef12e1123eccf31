// What the level editor sets on the objects of an adventure level for those who handle them: the items or the reward
// an object holds.
#pragma once

#include <vector>

#include "defs/adventures/items_def.h"
#include "defs/records/reward_def.h"
#include "engine/scene/component.h"

namespace TansyBrook {

struct CollectionRewardDef;

/// Adventure items an object holds.
class ItemsDataBehaviour final : public Component {
public:
    /// One item reward an entry, in their order.
    Ref<CollectionRewardDef> ConvertItemsToReward() const;

    std::vector<ItemValueDef> Items;
};

/// The reward of an obstacle, a hint or a drop, read by whoever handles the object.
class RewardDataBehaviour final : public Component {
public:
    Ref<RewardDef> Reward;
};

} // namespace TansyBrook
