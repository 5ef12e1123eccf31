/*
 * Pairs a reward that holds a booster type and an amount with the applier that serves exactly this
 * reward class through RewardApplier.
 */
#pragma once

#include <string>

#include "model/rewards/reward_applier.h"

namespace TansyBrook {

class BoostersData;

/// `Amount` boosters of a type.
struct BoosterRewardDef : RewardDef {
    // The amount belongs to the RewardDef base, so it goes through SetAmount in the body and not
    // through the initializer list.
    explicit BoosterRewardDef(TansyBrook::BoosterType type = {}, int amount = 0) : BoosterType(type) {
        SetAmount(amount);
    }

    std::string DefaultIconName() const override;
    std::string DefaultIconPath() const override;
    std::string FlowEffectKey() const override;
    std::string ToString() const override;

    TansyBrook::BoosterType BoosterType;
};

class BoosterRewardApplier : public RewardApplier<BoosterRewardDef> {
    Ref<IRewardResult> Apply(BoosterRewardDef& reward, const AdditionalOperationInfo& info) override;

    Inject<BoostersData> _boosters;
};

} // namespace TansyBrook
