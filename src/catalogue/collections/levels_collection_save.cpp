/*
 * Names the fields of the album saves for the describing system, and counts completed pictures
 * directly from a save, without building any albums.
 */
#include "catalogue/collections/levels_collection_save.h"

#include "runtime/types/describe.h"
#include "runtime/values/math.h"

namespace TansyBrook {

DESCRIBE(RolledLevelsChainSave) {
    FIELD(RolledLevels);
}

DESCRIBE(LevelsCollectionSetSave) {
    FIELD(Id);
    FIELD(DefId);
    FIELD(CurrentLevels);
    FIELD(InProgressLevels);
    FIELD(CompletedLevels);
    FIELD(IsOwned);
    FIELD(IsViewed);
    FIELD(IsRewardReceived);
    FIELD(RolledLevelsChains);
}

DESCRIBE(LevelsSetOfferSave) {
    FIELD(OfferViewsCount);
    FIELD(PendingLevelsIds);
}

DESCRIBE(LevelsCollectionSave) {
    FIELD(Collections);
    FIELD(LevelsSetOffer);
}

int LevelsCollectionSave::GetCompletedLevelsCount() const {
    int count = 0;
    // An album without a completed list adds nothing: lists of 3 and 2 pictures and one absent
    // list give 5.
    for (const LevelsCollectionSetSave& collection : Collections)
        count += collection.CompletedLevels ? static_cast<int>(collection.CompletedLevels->size()) : 0;
    return count;
}

} // namespace TansyBrook
