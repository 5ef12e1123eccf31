/*
 * Describes the records of the picture collection, from size classes and albums to the offer for
 * an empty feed, so that definitions can fill them by field name.
 */
#include "defs/catalogue/levels_collection_def.h"

#include "defs/catalogue/level_mutators.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LevelsSizesDef) {
    FIELD(MaxSegments);
    // CheckDefinitions finds this field by its name and requires a text for its value.
    FIELD(SizeTag);
    FIELD(Stars);
}

DESCRIBE(RollLevelsDef) {
    FIELD(AdPlacementId);
    FIELD(FirstRollGoldCost);
    FIELD(AdditionalRollGoldCost);
    FIELD(UniqueRollCount);
    FIELD(MaxPixelDifference);
    FIELD(Restrictions);
}

DESCRIBE(BaseLevelsCollectionSetDef) {
    ABSTRACT();
    FIELD(Id);
    FIELD(IsOwnedByDefault);
    FIELD(IsTemplate);
    FIELD(InitialLevelsTag);
    FIELD(CoverLevelId);
    FIELD(Rewards);
    FIELD(RollLevels);
}

// The three kinds add no fields to the base; each is described to be a type of its own.
DESCRIBE(DefaultLevelsCollectionSetDef, BaseLevelsCollectionSetDef) {}
DESCRIBE(StoryBookLevelsCollectionSetDef, BaseLevelsCollectionSetDef) {}
DESCRIBE(SubscriptionLevelsCollectionSetDef, BaseLevelsCollectionSetDef) {}

DESCRIBE(LevelsSetOfferDef) {
    FIELD(SetSize);
    FIELD(ChooseFromCount);
    FIELD(ProductId);
    FIELD(Icon);
    FIELD(Discount);
}

DESCRIBE(EmptyCollectionFeatureDef) {
    FIELD(ShowDelay);
    // The member bears its type's name, which is why the header writes the type with its
    // namespace.
    FIELD(LevelsSetOfferDef);
}

DESCRIBE(LevelsCollectionDef) {
    FIELD(SizesDefs);
    FIELD(LevelsDataMutator);
    FIELD(EmptyCollectionFeatureDef);
    FIELD(NewLevelTime);
    FIELD(LevelsTags);
    FIELD(CollectionsSetsDefs);
}

} // namespace TansyBrook
