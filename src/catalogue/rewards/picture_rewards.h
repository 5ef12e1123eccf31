// The rewards that give pictures. Each draws from the free pictures, and gives fewer when too few are left.
#pragma once

#include "defs/records/reward_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// The base of the kinds that draw from the pictures of one tag.
struct DrawnLevelsRewardDef : RewardDef, IContextReward {
    std::string DefaultIconName() const override { return "picture"; }

    /// Blank for the untagged pictures.
    std::string CollectionTag;
    bool IsPremium = false;
};

/// `Count` random pictures.
struct LevelsCountRewardDef : DrawnLevelsRewardDef, IDynamicAvailabilityReward {
    int Amount() const override { return Count; }
    bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const override;
    std::string ToString() const override;

    IntDef Count;
};

/// From `MinCount` to `MaxCount` random pictures, and at least one.
struct RandomLevelsCountRewardDef : DrawnLevelsRewardDef, IDynamicAvailabilityReward {
    bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const override;
    std::string ToString() const override;

    IntDef MinCount;
    IntDef MaxCount;
};

struct LevelSizePercentageData {
    std::string SizeTag;
    /// A weight; they need not add up to a hundred.
    float Percentage = 0;
};

/// From `MinCount` to `MaxCount` random pictures, all of one size class that is drawn first.
struct RandomLevelsCountWithSizeRewardDef : DrawnLevelsRewardDef {
    std::string ToString() const override;

    std::string Filter;
    std::vector<LevelSizePercentageData> SizeProbabilities;
    int MinCount = 0;
    int MaxCount = 0;
};

/// Random pictures up to a total number of cells.
struct RandomLevelsRewardDef : DrawnLevelsRewardDef, IDynamicAvailabilityReward {
    bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const override;
    std::string ToString() const override;

    std::string Filter;
    IntDef MaxTotalSegmentsCount;
};

/// `Amount` random pictures of a size class.
struct LevelsWithSizeRewardDef : DrawnLevelsRewardDef, IGroupableReward, IDynamicAvailabilityReward {
    std::string GetGroupId() const override { return "Levels"; }
    bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const override;
    std::string ToString() const override;

    std::string Filter;
    std::string SizeTag;
    /// Makes up a shortfall with untagged pictures of any size.
    bool TryCompleteReward = false;
};

/// The same in a new album, made from a template.
struct DynamicCollectionRewardDef : LevelsWithSizeRewardDef {
    std::string GetGroupId() const override { return "Collections"; }
    std::string ToString() const override;

    std::string CollectionDefId;
};

/// A new album whose pictures are chosen by their number of cells instead of a size class. A bound of 0 is none.
struct DynamicCollectionSizesRewardDef : DynamicCollectionRewardDef {
    int MinSegments = 0;
    int MaxSegments = 0;
};

/// Every free picture of a tag.
struct LevelsWithTagRewardDef : RewardDef, IContextReward, IDynamicAvailabilityReward {
    bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const override;
    std::string ToString() const override { return TextWith(Tag); }

    std::string Tag;
    /// Those whose id this expression matches become premium.
    std::string PremiumPicturesFilter;
};

/// The listed pictures.
struct LevelsCollectionRewardDef : RewardDef, IContextReward {
    int Amount() const override { return static_cast<int>(LevelsIds.size()); }
    std::string DefaultIconName() const override { return "picture"; }
    std::string ToString() const override;

    std::vector<std::string> LevelsIds;
    bool IsPremium = false;
};

/// An album of the definitions.
struct LevelsCollectionSetRewardDef : RewardDef, IContextReward {
    std::string ToString() const override { return TextWith(Id); }

    std::string Id;
    bool IsPremium = false;
};

/// Stands for `Count` rewards of one picture each, drawn anew whenever it is unpacked.
struct LuckyPaintingRewardsDef : RewardDef, IContextReward, IUnpackableReward, IDynamicAvailabilityReward {
    RewardList Unpack() const override;
    bool IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const override;
    std::string DefaultIconName() const override { return "picture"; }
    std::string ToString() const override { return TextWith("Count=" + std::to_string(Count)); }

    std::string CollectionTag;
    int Count = 0;
};

} // namespace TansyBrook
