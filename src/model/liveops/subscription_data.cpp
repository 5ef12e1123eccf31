/*
 * Gives access to the subscription's definition and brings back its saved counters and times.
 */
#include "model/liveops/subscription_data.h"

#include "defs/game_def.h"
#include "defs/liveops/subscription_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SubscriptionSave) {
    FIELD(SubscriptionNumber);
    FIELD(ExpireTime);
    FIELD(LastPeriodicRewardTime);
    FIELD(OfferViewCounter);
}

DESCRIBE(SubscriptionData, Context) {
    PROPERTY(HasSubscriptionProperty);
    PROPERTY(SubscriptionCanceledProperty);
    PROPERTY(Variant);
    PROPERTY(SubscriptionNumber);
    PROPERTY(ExpireTime);
    PROPERTY(OfferViewCounter);
}

const SubscriptionDef& SubscriptionData::Def() const {
    return *_gameDef->Subscription;
}

// Leaves the held and canceled flags and the variant as they are, since the save has no fields for
// them. The four values are taken over unchecked, so a default save sets them all to 0.
void SubscriptionData::Restore(const SubscriptionSave& save) {
    SubscriptionNumber = save.SubscriptionNumber;
    ExpireTime = save.ExpireTime;
    LastPeriodicRewardTime = save.LastPeriodicRewardTime;
    OfferViewCounter = save.OfferViewCounter;
}

} // namespace TansyBrook
