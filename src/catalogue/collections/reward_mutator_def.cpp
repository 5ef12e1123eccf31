/*
 * Builds a picture's reward from its definition: stars by size class or rarity, and gold in
 * proportion to its segments. Apply puts both into one collection reward and stores that in the
 * definition, so whoever shares the definition sees the new reward.
 */
#include "catalogue/collections/reward_mutator_def.h"

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "defs/ab_tests/ab_tests_data.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/game_def.h"
#include "defs/gameplay_energy/gameplay_energy_def.h"
#include "model/rewards/resource_rewards.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

int StarsFor(const Ref<LevelData>& level) {
    if (AbTestsData::ENERGY()) {
        const LevelDef& def = *level->Def;
        for (const Ref<RarityStateDef>& rarity : ServiceLocatorHack::Resolve<GameDef>()->GameplayEnergy->RarityStates) {
            if (EnumName(rarity->State) == def.Rarity)
                return rarity->StarsReward;
        }
        // An unmatched rarity is logged and then falls through to the stars of the size class, so
        // the picture still gets a reward.
        Log::Error(fmt::format("RarityState not found for [{}] in level [{}]", def.Rarity, def.Id));
    }
    return ServiceLocatorHack::Resolve<ILevelsCollectionController>()->GetLevelSizeDef(level)->Stars;
}

Ref<RewardDef> CoreReward(ResourceType type, int amount) {
    const auto reward = New<ResourceRewardDef>(type, amount);
    reward->Tags = {"Core"};
    return reward;
}

} // namespace

DESCRIBE(LevelCollectionLevelDataMutatorDef, LevelDataMutatorDef) {
    FIELD(GoldPerSegment);
}

void LevelCollectionLevelDataMutatorDef::Apply(const Ref<LevelData>& level) const {
    if (!level)
        return;
    const int gold = FloorToInt(GoldPerSegment.Get() * static_cast<float>(level->Def->SegmentsCount));
    const auto reward = New<CollectionRewardDef>();
    // The gold is rounded down but is at least 1. At 0.05 per segment, 10 segments give 0.5, which
    // becomes 0 and is raised to 1, while 250 give 12.
    reward->Rewards = {CoreReward(ResourceType::Star, StarsFor(level)),
                       CoreReward(ResourceType::Gold, std::max(gold, 1))};
    level->Def->Reward = reward;
}

} // namespace TansyBrook
