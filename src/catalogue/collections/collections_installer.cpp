/*
 * Binds the album controller under both of its interfaces, the processor that sees added pictures,
 * and two eager services that nothing else has to ask for, then leaves the picture rewards to
 * their own installer.
 */
#include "catalogue/collections/collections_installer.h"

#include "catalogue/collections/premium_paintings.h"
#include "catalogue/collections/stats_tracker.h"
#include "catalogue/rewards/picture_reward_appliers.h"

namespace TansyBrook {

void InstallCollections(Container& container) {
    container.Bind<LevelsCollectionController>()
        .As<ILevelsCollectionController, ICheatableLevelsCollectionController>();
    container.Bind<LockedPremiumPaintingsAddedLevelProcessor>().As<IAddedLevelProcessor>();
    container.Bind<PremiumPaintingsSubscriptionUnlockController>().Eager();
    container.Bind<LevelsCollectionsStatsTracker>().Eager();
    InstallPictureRewards(container);
}

} // namespace TansyBrook
