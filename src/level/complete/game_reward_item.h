#pragma once

#include "binding/animated_values.h"
#include "binding/context.h"
#include "defs/records/reward_def.h"

namespace TansyBrook {

/// One line of the complete screen's rewards.
class GameRewardItem final : public Context {
public:
    explicit GameRewardItem(Ref<RewardDef> def);

    /// Counts the shown amount up to the real one.
    Task<> RestoreDisplayAmount();

    const Ref<RewardDef> Def;
    int Amount;
    /// The reward's group, such as "Gold"; empty for one that has none.
    std::string Resource;
    const Ref<Property<bool>> IsHiddenProperty = New<Property<bool>>();
    const Ref<Property<std::string>> IconNameProperty = New<Property<std::string>>();
    const Ref<Property<int>> DisplayAmountProperty = New<Property<int>>();
    const Ref<AnimationTriggerController> ProfitDoubling = New<AnimationTriggerController>(5.0f);
    const Ref<AnimationTriggerController> CounterTick = New<AnimationTriggerController>(1.0f);
    const Ref<AnimationTriggerController> Hiding = New<AnimationTriggerController>(1.0f);

private:
    void ShowAmount(float amount);
};

} // namespace TansyBrook
