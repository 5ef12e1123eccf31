/*
 * Fills the container with the player model's controllers, reserves and reward appliers. Most
 * classes are bound as themselves, while the segmenter and the appliers are bound under an
 * interface, so their users need not name the concrete class.
 */
#include "model/model_installer.h"

#include "model/generators/generator_controller.h"
#include "model/leagues/leagues_score_reward.h"
#include "model/player/player_controller.h"
#include "model/player/player_segmenter.h"
#include "model/player/session_stats.h"
#include "model/resources/resource_reserves.h"
#include "model/resources/resources_controller.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/rewards_controller.h"
#include "model/variables/variable_reward.h"
#include "model/variables/variables_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallModel(Container& container) {
    container.Bind<ResourcesController>();
    container.Bind<PlayerController>();
    container.Bind<SessionStats>();
    container.Bind<PlayerSegmenter>().As<IPlayerSegmenter>();
    container.Bind<VariablesController>();
    container.Bind<GeneratorController>();
    container.Bind<GameplayEnergyGeneratorController>();
    container.Bind<EnergyReserve>();
    container.Bind<GameplayEnergyReserve>();

    container.Bind<RewardsController>();
    // The same interface is bound again for each applier class, so a lookup of IRewardApplier has
    // several candidates rather than one.
    container.Bind<BoosterRewardApplier>().As<IRewardApplier>();
    container.Bind<VariableRewardApplier>().As<IRewardApplier>();
    // The resource appliers come from an installer of their own.
    InstallResourceRewards(container);
    container.Bind<LeaguesScoreRewardApplier>().As<IRewardApplier>();
}

} // namespace TansyBrook
