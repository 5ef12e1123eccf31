/*
 * Locks premium pictures that arrive without a subscription and unlocks them when one continues.
 * The processor acts on one arriving picture; the controller subscribes in Setup, and each
 * continuation makes it walk the current pictures of every album. The two share no state but the
 * lock flag of the picture itself.
 */
#include "catalogue/collections/premium_paintings.h"

#include "analytics/analytics_service.h"
#include "analytics/events/resource_events.h"
#include "catalogue/collections/levels_collection_data.h"
#include "core/logging/log.h"
#include "model/liveops/subscription_data.h"
#include "model/resources/resource_change_reason.h"

namespace TansyBrook {

void LockedPremiumPaintingsAddedLevelProcessor::Process(Ref<LevelData>& level) {
    if (!level->IsPremium)
        return;
    try {
        if (!_subscription->HasSubscription())
            level->SetLocked(true);
    } catch (const std::exception& error) {
        // A failed subscription check is only logged, so the exception does not reach the code
        // that is adding the picture.
        Log::Exception(error);
    }
}

void PremiumPaintingsSubscriptionUnlockController::Setup() {
    _subscription->OnSubscriptionContinued.Subscribe(this, [this](const Ref<SubscriptionData>&) { UnlockAll(); });
}

void PremiumPaintingsSubscriptionUnlockController::Dispose() {
    _subscription->OnSubscriptionContinued.UnsubscribeAll(this);
}

int PremiumPaintingsSubscriptionUnlockController::UnlockAll() {
    int count = 0;
    for (const Ref<LevelsCollectionSetData>& collection : _data->Collections->Items()) {
        for (const Ref<LevelData>& level : collection->CurrentLevels->Items()) {
            if (level->IsPremium && level->IsLocked()) {
                level->SetLocked(false);
                ++count;
            }
        }
    }
    const AdditionalOperationInfo info(ResourceChangeReasons::SubscriptionContinue, "unlock");
    // The unlocking is reported as a pair, spent and received, with the same count and info.
    _analytics->SendEvent<PicturesSpendEvent>(count, true, info);
    _analytics->SendEvent<PicturesReceivedEvent>(count, false, info);
    return count;
}

} // namespace TansyBrook
