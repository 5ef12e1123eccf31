#include "catalogue/collections/premium_paintings.h"

#include "catalogue/collections/levels_collection_data.h"

namespace TansyBrook {

void LockedPremiumPaintingsAddedLevelProcessor::Process(Ref<LevelData>& level) {
    // TODO(liveops): leave it unlocked when SubscriptionController::HasSubscription, or when asking fails (logged).
    if (level->IsPremium)
        level->SetLocked(true);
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
    // TODO(analytics): that many "LockedPicture" spent and "Picture" received, even 0; SubscriptionContinue, "unlock"
    return count;
}

} // namespace TansyBrook
