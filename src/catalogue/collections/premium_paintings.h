#pragma once

#include "catalogue/collections/levels_collection_controller.h"

namespace TansyBrook {

class IAnalyticsService;
class ISubscriptionController;

/// Locks a premium picture that arrives while the player has no subscription.
class LockedPremiumPaintingsAddedLevelProcessor : public IAddedLevelProcessor {
public:
    void Process(Ref<LevelData>& level) override;

private:
    LazyInject<ISubscriptionController> _subscription;
};

/// Unlocks the premium pictures when a subscription continues.
class PremiumPaintingsSubscriptionUnlockController : public virtual Object {
public:
    /// Gives the number of pictures that it unlocked.
    int UnlockAll();

private:
    void Setup() override;
    void Dispose() override;

    Inject<ISubscriptionController> _subscription;
    Inject<LevelsCollectionData> _data;
    LazyInject<IAnalyticsService> _analytics;
};

} // namespace TansyBrook
