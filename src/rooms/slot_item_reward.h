#pragma once

#include <string>

#include "model/rewards/reward_applier.h"

namespace TansyBrook {

class SlotsController;
class SlotsData;

/// An item for a room's slot, which opens the slot and stands in it at once.
struct SlotItemRewardDef : RewardDef {
    std::string ToString() const override;

    std::string SlotId;
    std::string ItemId;
};

/// The item is the player's before it is installed, so a reward never costs its price.
class SlotItemRewardApplier : public RewardApplier<SlotItemRewardDef> {
    Ref<IRewardResult> Apply(SlotItemRewardDef& reward, const AdditionalOperationInfo& info) override;

    Inject<SlotsController> _slotsController;
    Inject<SlotsData> _slots;
};

} // namespace TansyBrook
