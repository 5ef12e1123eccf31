/*
 * Conditions on the player's progress, each answered by IsPasses from the present state of the
 * collections and the lobby. The services are resolved at every call and no answer is kept, so a
 * result can change from one call to the next. The opposite conditions derive from the positive
 * ones, share their fields and invert their answer.
 */
#include "catalogue/collections/collection_restrictions.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/service_locator.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

using ServiceLocatorHack::Resolve;

int CompletedCount() {
    return Resolve<LevelsCollectionData>()->CompletedLevelsCount();
}

} // namespace

/// The picture being painted would be the player's `LevelIdx`th to complete.
struct LevelIndexExactRestrictionDef : RestrictionDef {
    // Counts from 1: a `LevelIdx` of 3 passes while a picture is open and exactly two levels are
    // completed. The picture itself is not compared.
    bool IsPasses() const override { return Resolve<LobbyData>()->CurrentColoring && LevelIdx == CompletedCount() + 1; }

    int LevelIdx = 0;
};
DESCRIBE(LevelIndexExactRestrictionDef, RestrictionDef) {
    FIELD(LevelIdx);
}

struct LevelCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Resolve<LevelsCollectionData>()->LevelIsCompleted(LevelId); }

    std::string LevelId;
};
DESCRIBE(LevelCompletedRestrictionDef, RestrictionDef) {
    FIELD(LevelId);
}

struct CompletedLevelsCountExactRestrictionDef : RestrictionDef {
    // Holds only until the next level is completed. The default of 0 passes for a player who has
    // completed none.
    bool IsPasses() const override { return CompletedCount() == Count; }

    int Count = 0;
};
DESCRIBE(CompletedLevelsCountExactRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

struct CompletedLevelsCountGreaterOrEqualToRestrictionDef : RestrictionDef {
    // Unlike the exact count, this stays true as more levels are completed.
    bool IsPasses() const override { return CompletedCount() >= Count; }

    IntDef Count;
};
DESCRIBE(CompletedLevelsCountGreaterOrEqualToRestrictionDef, RestrictionDef) {
    FIELD(Count);
}

DESCRIBE(HasEnoughRandomLevelsAvailableRestrictionDef, RestrictionDef) {
    FIELD(Count);
    FIELD(CollectionTag);
    FIELD(Filter);
}

bool HasEnoughRandomLevelsAvailableRestrictionDef::IsPasses(int count, const std::string& collectionTag,
                                                            const std::string& filter) {
    const LevelQuery query{.Tag = collectionTag, .SizeTag = filter};
    // At least one level is required, whatever the count: with a count of 0 and no level left, 0
    // >= 1 fails. The signed size keeps the comparison with an int free of conversion to unsigned.
    return std::ssize(Resolve<ILevelsCollectionController>()->GetAllNotCollectedLevels(query)) >= std::max(count, 1);
}

struct HasNotEnoughRandomLevelsAvailableRestrictionDef : HasEnoughRandomLevelsAvailableRestrictionDef {
    // The base must be named in the call; a plain IsPasses() would call this override again
    // without end.
    bool IsPasses() const override { return !HasEnoughRandomLevelsAvailableRestrictionDef::IsPasses(); }
};
// Nothing is listed here because the fields are those of the base.
DESCRIBE(HasNotEnoughRandomLevelsAvailableRestrictionDef, HasEnoughRandomLevelsAvailableRestrictionDef) {}

/// Throws for an album that does not exist.
struct CollectionSetIsOwnedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<LevelsCollectionSetData> collection = Resolve<LevelsCollectionData>()->GetCollection(CollectionId);
        if (!collection)
            throw std::runtime_error("Can't find LevelsCollectionSetData [" + CollectionId + "]");
        return collection->IsOwned();
    }

    std::string CollectionId;
};
DESCRIBE(CollectionSetIsOwnedRestrictionDef, RestrictionDef) {
    FIELD(CollectionId);
}

struct CollectionSetIsNotOwnedRestrictionDef : CollectionSetIsOwnedRestrictionDef {
    // An unknown album still throws here, as the base does, and is not taken for one that is not
    // owned.
    bool IsPasses() const override { return !CollectionSetIsOwnedRestrictionDef::IsPasses(); }
};
DESCRIBE(CollectionSetIsNotOwnedRestrictionDef, CollectionSetIsOwnedRestrictionDef) {}

} // namespace TansyBrook
