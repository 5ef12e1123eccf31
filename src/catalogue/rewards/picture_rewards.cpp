/*
 * Describes the fields of the picture rewards, puts the rewards into words, and tells whether
 * enough free pictures are left to give them. Such a check goes through Claims, which notes the
 * ids it counts on in a list held by the check's context, so rewards checked one after another
 * with the same context do not count on the same picture. A check gives nothing to the player; it
 * only grows that list. A lucky painting reward is unpacked into one reward for each drawn
 * picture.
 */
#include "catalogue/rewards/picture_rewards.h"

#include <fmt/format.h>

#include "catalogue/collections/level_picks.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "core/service_locator.h"
#include "model/rewards/reward_availability.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// The free pictures as one check of several rewards sees them: what one reward counts on, the next cannot.
class Claims {
public:
    // The list belongs to the context and is only pointed to, so claims outlast this object, and
    // the context has to outlive it.
    Claims(Container& container, RewardAvailabilityCheckContext& context)
        : _controller(container.Resolve<ILevelsCollectionController>()),
          _ids(context.GetData<std::vector<std::string>>(RewardAvailabilityCheckContext::Keys::Paintings)) {
        if (!_ids)
            throw std::logic_error("The claimed pictures are not a list of ids");
    }

    LevelList Free(const LevelQuery& query) const { return _controller->GetAllNotCollectedLevels(query); }
    // Filters its own copy of the list by id. Free does not look at claims, so its pictures have
    // to pass through here before they are claimed.
    LevelList Unclaimed(LevelList levels) const {
        std::erase_if(levels, [&](const auto& level) { return std::ranges::count(*_ids, level->Def->Id) > 0; });
        return levels;
    }
    /// Gives their number.
    int Claim(const LevelList& levels) {
        // Adds ids without looking for duplicates, and nothing takes them back: they stay claimed
        // even if the caller then finds them too few.
        for (const Ref<LevelData>& level : levels)
            _ids->push_back(level->Def->Id);
        return static_cast<int>(levels.size());
    }
    /// Claims the first `count` that are unclaimed, and at least one; false when there are too few.
    bool ClaimFirst(int count, const LevelQuery& query) {
        // The lower bound also keeps a negative count from becoming a huge size in the comparison
        // below.
        count = std::max(count, 1);
        LevelList levels = Unclaimed(Free(query));
        // Only ever shortens the list. With 2 unclaimed pictures and a count of 3 both are
        // claimed, and 2 == 3 makes the check fail.
        levels.resize(std::min<size_t>(levels.size(), count));
        return Claim(levels) == count;
    }

private:
    Ref<ILevelsCollectionController> _controller;
    std::vector<std::string>* _ids;
};

std::string PremiumText(const DrawnLevelsRewardDef& reward) {
    return reward.IsPremium ? "IsPremium=True" : "IsPremium=False";
}

std::string TagText(const DrawnLevelsRewardDef& reward) {
    return reward.CollectionTag.empty() ? "" : fmt::format(", CollectionTag='{}'", reward.CollectionTag);
}

} // namespace

// The fields shared by the drawn kinds; a kind that names this one as its parent lists only what
// it adds.
DESCRIBE(DrawnLevelsRewardDef, RewardDef) {
    ABSTRACT();
    FIELD(CollectionTag);
    FIELD(IsPremium);
    FIELD(Context);
}

DESCRIBE(LevelsCountRewardDef, DrawnLevelsRewardDef) {
    FIELD(Count);
}

DESCRIBE(RandomLevelsCountRewardDef, DrawnLevelsRewardDef) {
    FIELD(MinCount);
    FIELD(MaxCount);
}

DESCRIBE(LevelSizePercentageData) {
    FIELD(SizeTag);
    FIELD(Percentage);
}

DESCRIBE(RandomLevelsCountWithSizeRewardDef, DrawnLevelsRewardDef) {
    FIELD(Filter);
    FIELD(SizeProbabilities);
    FIELD(MinCount);
    FIELD(MaxCount);
}

DESCRIBE(RandomLevelsRewardDef, DrawnLevelsRewardDef) {
    FIELD(Filter);
    FIELD(MaxTotalSegmentsCount);
}

DESCRIBE(LevelsWithSizeRewardDef, DrawnLevelsRewardDef) {
    FIELD(Filter);
    FIELD(SizeTag);
    FIELD(TryCompleteReward);
}

DESCRIBE(DynamicCollectionRewardDef, LevelsWithSizeRewardDef) {
    FIELD(CollectionDefId);
}

DESCRIBE(DynamicCollectionSizesRewardDef, DynamicCollectionRewardDef) {
    FIELD(MinSegments);
    FIELD(MaxSegments);
}

DESCRIBE(LevelsWithTagRewardDef, RewardDef) {
    FIELD(Tag);
    FIELD(Context);
    FIELD(PremiumPicturesFilter);
}

DESCRIBE(LevelsCollectionRewardDef, RewardDef) {
    FIELD(LevelsIds);
    FIELD(IsPremium);
    FIELD(Context);
}

DESCRIBE(LevelsCollectionSetRewardDef, RewardDef) {
    FIELD(Id);
    FIELD(IsPremium);
    FIELD(Context);
}

DESCRIBE(LuckyPaintingRewardsDef, RewardDef) {
    FIELD(CollectionTag);
    FIELD(Count);
    FIELD(Context);
}

bool LevelsCountRewardDef::IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const {
    Claims claims(container, context);
    // Claimed pictures are taken out before the draw, so each one drawn counts towards Count.
    return claims.Claim(LevelPicks::Draw(claims.Unclaimed(claims.Free({CollectionTag})), Count)) >= Count;
}

std::string LevelsCountRewardDef::ToString() const {
    return TextWith(fmt::format("Count={}, {}{}", Count.ToString(), PremiumText(*this), TagText(*this)));
}

bool RandomLevelsCountRewardDef::IsRewardAvailable(Container& container,
                                                   RewardAvailabilityCheckContext& context) const {
    Claims claims(container, context);
    // The same lower bound as in DrawCount. The check covers only this least number, so a larger
    // count drawn later may still find too few pictures.
    const int least = std::max(MinCount.Get(), 1);
    return claims.Claim(claims.Unclaimed(LevelPicks::Draw(claims.Free({CollectionTag}), least))) >= least;
}

std::string RandomLevelsCountRewardDef::ToString() const {
    // With both counts at 0, DrawCount lifts its bounds to 1 and the reward is for one picture,
    // hence the other text.
    const std::string counts = MinCount != 0 || MaxCount != 0
                                   ? fmt::format("MinCount={}, MaxCount = {}", MinCount.ToString(), MaxCount.ToString())
                                   : "Count=1";
    return TextWith(fmt::format("{}, {}{}", PremiumText(*this), counts, TagText(*this)));
}

std::string RandomLevelsCountWithSizeRewardDef::ToString() const {
    return TextWith(fmt::format("{}, MinCount={}, MaxCount = {}", PremiumText(*this), MinCount, MaxCount));
}

bool RandomLevelsRewardDef::IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const {
    Claims claims(container, context);
    const LevelList candidates = claims.Unclaimed(claims.Free({.Tag = CollectionTag, .Filter = Filter}));
    // The cell budget decides which pictures are drawn, and their number is then compared with the
    // amount.
    return claims.Claim(LevelPicks::DrawWithinBudget(candidates, MaxTotalSegmentsCount)) >= Amount();
}

std::string RandomLevelsRewardDef::ToString() const {
    return TextWith("MaxTotalSegmentsCount=" + MaxTotalSegmentsCount.ToString());
}

bool LevelsWithSizeRewardDef::IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const {
    // A reward that may be topped up is checked without its size tag, since TopUp fills the amount
    // with pictures of other sizes too.
    return Claims(container, context).ClaimFirst(Amount(), {CollectionTag, TryCompleteReward ? "" : SizeTag, Filter});
}

std::string LevelsWithSizeRewardDef::ToString() const {
    return TextWith(fmt::format("Amount={}", Amount()));
}

std::string DynamicCollectionRewardDef::ToString() const {
    return TextWith(fmt::format("CollectionDefId={}, Amount={}", CollectionDefId, Amount()));
}

bool LevelsWithTagRewardDef::IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const {
    // One free picture with the tag is enough, and only that one is claimed, however many the
    // applier then gives.
    return Claims(container, context).ClaimFirst(1, {Tag});
}

std::string LevelsCollectionRewardDef::ToString() const {
    return TextWith(LevelsIds.empty() ? "Levels=" : "Levels= " + Join(LevelsIds, ",  "));
}

RewardList LuckyPaintingRewardsDef::Unpack() const {
    // Unpack is handed no container, so the controller comes from the service locator.
    const auto controller = ServiceLocatorHack::Resolve<ILevelsCollectionController>();
    RewardList rewards;
    // The draw happens here and not when the rewards are applied. Each new reward names its
    // picture by id, so what is unpacked is what will be given; unpacking again draws anew.
    for (const Ref<LevelData>& level : controller->GetNextRandomLevels(Count, {CollectionTag})) {
        const auto reward = New<LevelsCollectionRewardDef>();
        reward->LevelsIds = {level->Def->Id};
        reward->Context = "LuckyPainting";
        rewards.push_back(reward);
    }
    return rewards;
}

bool LuckyPaintingRewardsDef::IsRewardAvailable(Container& container, RewardAvailabilityCheckContext& context) const {
    // ClaimFirst asks for at least one picture, so even with a Count of 0 this fails when none is
    // free.
    return Claims(container, context).ClaimFirst(Count, {CollectionTag});
}

} // namespace TansyBrook
