/*
 * Turns rewards into bindable items, either with an icon's name or with a loaded sprite, and
 * gathers the latter into a hint.
 */
#include "rewards/reward_item.h"

#include "engine/render/sprite.h"
#include "model/rewards/reward_def_utils.h"
#include "rewards/reward_icons.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(RewardItem, Context) {
    PROPERTY(IconName);
    PROPERTY(Amount);
}

RewardItem::RewardItem(const Ref<RewardDef>& reward)
    : RewardItem(RewardDefUtils::GetDefaultIconName(reward), reward->Amount()) {}

DESCRIBE(IconRewardItem, Context) {
    PROPERTY(Icon);
    PROPERTY(Amount);
}

// Icon is null when no sprite loads, but the reward itself must not be null, as its amount is read
// directly.
IconRewardItem::IconRewardItem(const Ref<RewardDef>& reward)
    : Icon(RewardDefUtils::GetIconSprite(reward)), Amount(reward->Amount()) {}

DESCRIBE(RewardHint, HintData) {
    PROPERTY(Rewards);
}

RewardHint::RewardHint(const RewardList& rewards) : HintData("UI/RewardHint/RewardHint") {
    // Items follow the order of the list, and an empty list gives an empty hint.
    for (const Ref<RewardDef>& reward : rewards)
        Rewards->Add(New<IconRewardItem>(reward));
}

} // namespace TansyBrook
