/*
 * Puts a won buff onto a picture: the reward carries the buff and its amount, and the applier
 * writes both to a LevelData, then reports the gain.
 */
#include "features/roulettes/painting_buff_reward.h"

#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "catalogue/pictures/level_data.h"
#include "runtime/types/describe.h"
#include "runtime/types/type_id.h"

namespace TansyBrook {

DESCRIBE(PaintingBuffRewardDef, RewardDef) {
    FIELD(Buff);
}

std::string PaintingBuffRewardDef::ToString() const {
    return TextWith(fmt::format("Buff={}, Amount={}", EnumName(Buff), Amount()));
}

// With no target there is no picture to hold the buff, so the call fails instead of losing the
// reward silently.
Ref<IRewardResult> PaintingBuffRewardApplier::Apply(PaintingBuffRewardDef& reward, const AdditionalOperationInfo&) {
    throw RewardTargetNeededException("The painting buff " + EnumName(reward.Buff) + " needs a picture to go onto");
}

Ref<IRewardResult> PaintingBuffRewardApplier::ApplyTo(Object& target, PaintingBuffRewardDef& reward,
                                                      const AdditionalOperationInfo& info) {
    auto* const level = dynamic_cast<LevelData*>(&target);
    // The check comes before the first change, so a wrong target leaves nothing added and no event
    // sent.
    if (!level)
        throw std::invalid_argument("The painting buff " + EnumName(reward.Buff) + " goes onto a picture, not onto " +
                                    ShortTypeName(typeid(target)));
    // Buff and amount go into two collections, so the two adds must stay paired.
    level->Buffs().Add(reward.Buff);
    level->BuffAmounts().Add(reward.Amount());
    // One buff was received, whatever its strength.
    _analytics->TrySendEvent(New<ResourceReceivedEvent>("buff_" + EnumName(reward.Buff), 1, info));
    return nullptr;
}

} // namespace TansyBrook
