#pragma once

#include "binding/collection.h"
#include "defs/records/reward_def.h"
#include "ui/hints/hint_data.h"

namespace Engine {
class Sprite;
}

namespace TansyBrook {

/// A line in a list of rewards, whose icon is `Icons/Rewards/<IconName>`.
class RewardItem final : public Context {
public:
    explicit RewardItem(std::string iconName = {}, int amount = 0) : IconName(std::move(iconName)), Amount(amount) {}
    explicit RewardItem(const Ref<RewardDef>& reward);

    std::string IconName;
    int Amount;
};

/// The same with the reward's own picture.
class IconRewardItem : public Context {
public:
    explicit IconRewardItem(const Ref<RewardDef>& reward);

    Ref<Sprite> Icon;
    int Amount;
};

/// Tells what a goal will give.
class RewardHint final : public HintData {
public:
    explicit RewardHint(const RewardList& rewards);

    const Ref<Collection<IconRewardItem>> Rewards = New<Collection<IconRewardItem>>();
};

} // namespace TansyBrook
