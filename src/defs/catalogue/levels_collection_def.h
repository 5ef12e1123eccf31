#pragma once

#include "defs/records/reward_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

struct LevelDataMutatorDef;

/// A size class of pictures.
struct LevelsSizesDef : virtual Object {
    int MaxSegments = 0;
    std::string SizeTag;
    int Stars = 0;
};

/// The terms on which a picture of an album is changed for another.
struct RollLevelsDef : virtual Object {
    /// Blank when the change is paid with gold.
    StringDef AdPlacementId;
    IntDef FirstRollGoldCost;
    IntDef AdditionalRollGoldCost;
    /// How many changes must follow before a picture may come back.
    IntDef UniqueRollCount;
    IntDef MaxPixelDifference;
    RestrictionList Restrictions;
};

/// An album. Screens tell the kinds apart by their class.
struct BaseLevelsCollectionSetDef : virtual Object {
    std::string Id;
    bool IsOwnedByDefault = false;
    /// A template is no album itself: rewards make albums from it, numbered after its id.
    bool IsTemplate = false;
    std::string InitialLevelsTag;
    std::string CoverLevelId;
    /// For completing it.
    RewardList Rewards;
    /// None when its pictures cannot be changed.
    Ref<RollLevelsDef> RollLevels;
};

struct DefaultLevelsCollectionSetDef : BaseLevelsCollectionSetDef {};
struct StoryBookLevelsCollectionSetDef : BaseLevelsCollectionSetDef {};
struct SubscriptionLevelsCollectionSetDef : BaseLevelsCollectionSetDef {};

/// The set of pictures that is offered when the feed runs empty.
struct LevelsSetOfferDef : virtual Object {
    int SetSize = 0;
    /// Each picture of the set is chosen from this many.
    int ChooseFromCount = 0;
    std::string ProductId;
    std::string Icon;
    /// In percent.
    float Discount = 0;
};

struct EmptyCollectionFeatureDef : virtual Object {
    /// In seconds.
    float ShowDelay = 0;
    Ref<TansyBrook::LevelsSetOfferDef> LevelsSetOfferDef;
};

struct LevelsCollectionDef : virtual Object {
    /// From small to large.
    std::vector<Ref<LevelsSizesDef>> SizesDefs;
    /// Applied to every unfinished picture that the player holds.
    Ref<LevelDataMutatorDef> LevelsDataMutator;
    Ref<TansyBrook::EmptyCollectionFeatureDef> EmptyCollectionFeatureDef;
    /// The seconds for which a received picture is marked new.
    int NewLevelTime = 0;
    std::vector<std::string> LevelsTags;
    /// The first that is no template is the default collection.
    std::vector<Ref<BaseLevelsCollectionSetDef>> CollectionsSetsDefs;
};

} // namespace TansyBrook
