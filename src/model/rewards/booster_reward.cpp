/*
 * Describes a reward of boosters and pays it out. The definition derives its icon, effect key and
 * text from the booster type, while the applier adds the amount to the player's booster and
 * returns a result for what was given.
 */
#include "model/rewards/booster_reward.h"

#include <fmt/format.h>

#include "model/boosters/boosters_data.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(BoosterRewardDef, RewardDef) {
    FIELD(BoosterType);
}

std::string BoosterRewardDef::DefaultIconName() const {
    return ToLower(EnumName(BoosterType));
}

// Only these two boosters have a default picture; others give an empty path.
std::string BoosterRewardDef::DefaultIconPath() const {
    switch (BoosterType) {
    case BoosterType::Cat: return "Atlas/Core[ill_booster_animal_cat_xxxl]";
    case BoosterType::Dog: return "Atlas/Core[ill_booster_animal_dog_xxxl]";
    default: return {};
    }
}

std::string BoosterRewardDef::FlowEffectKey() const {
    // Built from the enumerator's name, so Cat gives "ResourceEffects/Cat".
    return "ResourceEffects/" + EnumName(BoosterType);
}

std::string BoosterRewardDef::ToString() const {
    return TextWith(fmt::format("BoosterType={}, Amount={}", EnumName(BoosterType), Amount()));
}

Ref<IRewardResult> BoosterRewardApplier::Apply(BoosterRewardDef& reward, const AdditionalOperationInfo& info) {
    const Ref<BoosterData> booster = _boosters->GetBooster(reward.BoosterType);
    // The booster is changed inside the callback, which lets LogChange wrap the change.
    LogChange(*booster, [&] { booster->Add(reward.Amount(), info); });
    return New<BoosterRewardResult>(reward.BoosterType, reward.Amount());
}

} // namespace TansyBrook
