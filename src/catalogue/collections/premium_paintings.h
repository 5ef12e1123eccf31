#pragma once

#include "catalogue/collections/levels_collection_controller.h"

namespace TansyBrook {

class IAnalyticsService;

/// Locks a premium picture that arrives while the player has no subscription.
class LockedPremiumPaintingsAddedLevelProcessor : public IAddedLevelProcessor {
public:
    void Process(Ref<LevelData>& level) override;
};

/// Unlocks the premium pictures when a subscription continues.
class PremiumPaintingsSubscriptionUnlockController : public virtual Object {
public:
    // TODO(liveops): subscribe this to SubscriptionController::OnSubscriptionContinued.
    /// Gives the number of pictures that it unlocked.
    int UnlockAll();

private:
    Inject<LevelsCollectionData> _data;
    LazyInject<IAnalyticsService> _analytics;
};

} // namespace TansyBrook
