/*
 * Turns an object's item list into a reward of freshly made entries, and describes the fields of
 * both behaviours.
 */
#include "adventures/controller/level_components.h"

#include "model/adventures/item_reward.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

Ref<CollectionRewardDef> ItemsDataBehaviour::ConvertItemsToReward() const {
    const auto reward = New<CollectionRewardDef>();
    // An empty list gives a reward without entries, not null.
    for (const ItemValueDef& item : Items)
        reward->Rewards.push_back(New<ItemRewardDef>(item.Type, item.Amount));
    return reward;
}

DESCRIBE(ItemsDataBehaviour, Component) {
    FIELD(Items);
}

DESCRIBE(RewardDataBehaviour, Component) {
    FIELD(Reward);
}

} // namespace TansyBrook
