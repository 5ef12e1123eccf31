#pragma once

#include "defs/painting/painting_buff_type.h"
#include "model/rewards/reward_applier.h"

namespace TansyBrook {

class IAnalyticsService;

/// A buff for the picture that it is applied to; `Amount` is its strength or count.
struct PaintingBuffRewardDef : RewardDef {
    explicit PaintingBuffRewardDef(PaintingBuffType buff = {}, int amount = 0) : Buff(buff) { SetAmount(amount); }

    std::string ToString() const override;

    PaintingBuffType Buff = PaintingBuffType::Unknown;
};

/// Works only through ApplyTo, on a LevelData; the painting makes the buff active when the picture opens.
class PaintingBuffRewardApplier final : public RewardApplier<PaintingBuffRewardDef> {
    Ref<IRewardResult> Apply(PaintingBuffRewardDef& reward, const AdditionalOperationInfo& info) override;
    /// Throws std::invalid_argument for a target that is not a picture.
    Ref<IRewardResult> ApplyTo(Object& target, PaintingBuffRewardDef& reward,
                               const AdditionalOperationInfo& info) override;

    Inject<IAnalyticsService> _analytics;
};

} // namespace TansyBrook
