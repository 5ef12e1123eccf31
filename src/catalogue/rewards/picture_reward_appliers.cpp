/*
 * Gives the player the pictures of each kind of picture reward. An applier asks the levels
 * collection for pictures, sees that they are marked as premium or not and added, and reports them
 * to analytics; the shared base class does the drawing by size, the topping up and the usual
 * giving. Some kinds return a result that holds the pictures or their collection, the others
 * return null. The container finds the appliers through the bindings made at the end.
 */
#include "catalogue/rewards/picture_reward_appliers.h"

#include <fmt/format.h>

#include "catalogue/collections/level_picks.h"
#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/picture_events.h"
#include "catalogue/rewards/picture_reward_results.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "model/rewards/reward_applier.h"
#include "runtime/text/pattern.h"
#include "runtime/text/text.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

using Info = AdditionalOperationInfo;

// Lifts min to at least 1 and max to at least min. Counts of 0 and 0 both become 1 and draw from
// Range(0, 1); counts of 2 and 5 draw from Range(1, 5), with 1 added to the outcome.
int DrawCount(int min, int max) {
    min = std::max(min, 1);
    return 1 + Random::Shared().Range(min - 1, std::max(min, max));
}

// Also clears the mark: with premium false, a picture that was marked before loses it.
void SetPremium(const LevelList& levels, bool premium) {
    for (const Ref<LevelData>& level : levels)
        level->IsPremium = premium;
}

void LogDraw(std::string_view who, const LevelList& levels, const Info& info) {
    std::vector<std::string> ids;
    for (const Ref<LevelData>& level : levels)
        ids.push_back(level->Def->Id);
    Log::Trace(fmt::format("[{}] Randomized levels: {}. {}.", who, Join(ids, ", "), info.ToString()));
}

template <class T>
class PictureRewardApplier : public RewardApplier<T> {
protected:
    // The mark is set first, so Add already sees it, and the event counts locked pictures as they
    // stand after both steps.
    void Give(const LevelList& levels, bool premium, const Info& info) {
        SetPremium(levels, premium);
        _levelsCollection->Add(levels, nullptr, info);
        Report(levels, info);
    }

    void Report(const LevelList& levels, const Info& info) { SendPicturesReceivedEvent(*_analytics, levels, info); }

    LevelList DrawOfSize(const LevelsWithSizeRewardDef& reward) const {
        return _levelsCollection->GetNextRandomLevels(reward.Amount(),
                                                      {reward.CollectionTag, reward.SizeTag, reward.Filter});
    }

    /// The picks, and as many other untagged pictures as the reward may use to make up its amount.
    LevelList TopUp(LevelList picks, const LevelsWithSizeRewardDef& reward) const {
        // Without this permission a reward simply gives fewer pictures than its amount.
        if (!reward.TryCompleteReward)
            return picks;
        LevelList others = _levelsCollection->GetAllNotCollectedLevels();
        // Picks that are not added yet are still among the uncollected pictures and could
        // otherwise be drawn a second time.
        std::erase_if(others, [&](const Ref<LevelData>& level) { return std::ranges::count(picks, level) > 0; });
        // An amount of 5 with 3 picks leaves 2 to draw, from pictures of any tag and size.
        const int shortfall = reward.Amount() - static_cast<int>(picks.size());
        // The picks stay at the front and the others follow, which GiveAsCollection relies on to
        // tell them apart.
        std::ranges::move(LevelPicks::Draw(others, shortfall), std::back_inserter(picks));
        return picks;
    }

    Ref<IRewardResult> GiveAsCollection(const LevelList& picks, const DynamicCollectionRewardDef& reward,
                                        const Info& info) {
        const auto collection = _levelsCollection->AddDynamicCollectionSet(reward.CollectionDefId, info, picks);
        // TopUp works on its own copy, so picks keeps its length for the next step.
        const LevelList levels = TopUp(picks, reward);
        // The picks went in with the collection above, so only what follows them is added: of 3
        // picks and 2 others, the last 2.
        _levelsCollection->Add(LevelList(levels.begin() + std::ssize(picks), levels.end()), collection, info);
        // Marked only now, so the pictures of such an album never arrive locked.
        SetPremium(levels, reward.IsPremium);
        Report(levels, info);
        return New<LevelsCollectionRewardResult>(collection);
    }

    Inject<ILevelsCollectionController> _levelsCollection;
    LazyInject<IAnalyticsService> _analytics;
};

class LevelsCountRewardApplier : public PictureRewardApplier<LevelsCountRewardDef> {
    Ref<IRewardResult> Apply(LevelsCountRewardDef& reward, const Info& info) override {
        const LevelList levels = _levelsCollection->GetNextRandomLevels(reward.Count, {reward.CollectionTag});
        // Logged before giving, so the trace names the drawn pictures even if a later step throws.
        LogDraw("LevelsCountRewardApplier", levels, info);
        Give(levels, reward.IsPremium, info);
        return nullptr;
    }
};

class RandomLevelsCountRewardApplier : public PictureRewardApplier<RandomLevelsCountRewardDef> {
    Ref<IRewardResult> Apply(RandomLevelsCountRewardDef& reward, const Info& info) override {
        const int count = DrawCount(reward.MinCount, reward.MaxCount);
        const LevelList levels = _levelsCollection->GetNextRandomLevels(count, {reward.CollectionTag});
        LogDraw("RandomLevelsCountReward", levels, info);
        Give(levels, reward.IsPremium, info);
        return nullptr;
    }
};

class RandomLevelsCountWithSizeRewardApplier : public PictureRewardApplier<RandomLevelsCountWithSizeRewardDef> {
    Ref<IRewardResult> Apply(RandomLevelsCountWithSizeRewardDef& reward, const Info& info) override {
        const int count = DrawCount(reward.MinCount, reward.MaxCount);
        // The size is drawn once and holds for the whole count. An empty tag from DrawSizeTag
        // leaves the size open.
        const LevelQuery query{reward.CollectionTag, DrawSizeTag(reward.SizeProbabilities), reward.Filter};
        Give(_levelsCollection->GetNextRandomLevels(count, query), reward.IsPremium, info);
        return nullptr;
    }

    /// One of the sizes in which an untagged picture is free; empty, for any size, when there is none.
    std::string DrawSizeTag(std::vector<LevelSizePercentageData> sizes) const {
        // The sizes are a copy, so dropping those without a free picture leaves the reward's own
        // list as it was.
        std::erase_if(sizes, [&](const LevelSizePercentageData& size) {
            return _levelsCollection->GetAllNotCollectedLevels({.SizeTag = size.SizeTag}).empty();
        });
        if (sizes.empty())
            return {};
        // The shares are weighed against the sum of the sizes that are left, so they need not add
        // up to 100. With 30 and 10 left the sum is 40: a random value of 0.5 gives 20 and takes
        // the first, 0.9 gives 36 and takes the second.
        float sum = 0;
        for (const LevelSizePercentageData& size : sizes)
            sum += size.Percentage;
        const float draw = Random::Shared().Value() * sum;
        float reached = 0;
        for (const LevelSizePercentageData& size : sizes) {
            reached += size.Percentage;
            // Without the test of the sum, shares that are all 0 would pick the first size, as 0
            // <= 0 holds.
            if (sum > 0 && draw <= reached)
                return size.SizeTag;
        }
        // Reached when the shares add up to 0, or when rounding leaves the draw just above the
        // last total.
        return sizes.back().SizeTag;
    }
};

class RandomLevelsRewardApplier : public PictureRewardApplier<RandomLevelsRewardDef> {
    Ref<IRewardResult> Apply(RandomLevelsRewardDef& reward, const Info& info) override {
        const LevelQuery query{.Tag = reward.CollectionTag, .Filter = reward.Filter};
        // The limit is on the cells of all the pictures together, so the number of pictures varies
        // from draw to draw.
        Give(_levelsCollection->GetNextRandomLevelsWithMaxTotalSegmentsCount(reward.MaxTotalSegmentsCount, query),
             reward.IsPremium, info);
        return nullptr;
    }
};

class LevelsWithSizeRewardApplier : public PictureRewardApplier<LevelsWithSizeRewardDef> {
    Ref<IRewardResult> Apply(LevelsWithSizeRewardDef& reward, const Info& info) override {
        const LevelList levels = TopUp(DrawOfSize(reward), reward);
        Give(levels, reward.IsPremium, info);
        return New<LevelsRewardResult>(levels);
    }
};

class DynamicCollectionRewardApplier : public PictureRewardApplier<DynamicCollectionRewardDef> {
    Ref<IRewardResult> Apply(DynamicCollectionRewardDef& reward, const Info& info) override {
        return GiveAsCollection(DrawOfSize(reward), reward, info);
    }
};

class DynamicCollectionSizesRewardApplier : public PictureRewardApplier<DynamicCollectionSizesRewardDef> {
    Ref<IRewardResult> Apply(DynamicCollectionSizesRewardDef& reward, const Info& info) override {
        LevelList candidates =
            _levelsCollection->GetAllNotCollectedLevels({.Tag = reward.CollectionTag, .Filter = reward.Filter});
        // Both limits are inclusive, and a MaxSegments of 0 means no upper one: with 100 and 0, a
        // picture of 100 cells stays, and so does one of 5000. Done before the draw, so that the
        // amount is taken from fitting pictures only.
        std::erase_if(candidates, [&](const Ref<LevelData>& level) {
            const int cells = level->Def->SegmentsCount;
            return cells < reward.MinSegments || (reward.MaxSegments > 0 && cells > reward.MaxSegments);
        });
        return GiveAsCollection(LevelPicks::Draw(candidates, reward.Amount()), reward, info);
    }
};

class LevelsWithTagRewardApplier : public PictureRewardApplier<LevelsWithTagRewardDef> {
    Ref<IRewardResult> Apply(LevelsWithTagRewardDef& reward, const Info& info) override {
        const LevelList levels = _levelsCollection->GetAllNotCollectedLevels({reward.Tag});
        // A blank filter marks nothing, and pictures outside the filter keep the mark they had.
        // This has to come before Add, because the query looks only among pictures not yet
        // collected.
        if (const std::string& filter = reward.PremiumPicturesFilter; !IsBlank(filter))
            SetPremium(_levelsCollection->GetAllNotCollectedLevels({.Tag = reward.Tag, .Filter = filter}), true);
        _levelsCollection->Add(levels, nullptr, info);
        Report(levels, info);
        return New<LevelsRewardResult>(levels);
    }
};

class LevelsCollectionRewardApplier : public PictureRewardApplier<LevelsCollectionRewardDef> {
    Ref<IRewardResult> Apply(LevelsCollectionRewardDef& reward, const Info& info) override {
        // TryAdd is given the premium flag as well, so Give is not used here; that would add the
        // pictures twice.
        const LevelList levels = _levelsCollection->TryAdd(reward.LevelsIds, info, reward.IsPremium);
        Report(levels, info);
        return levels.empty() ? nullptr : New<LevelsRewardResult>(levels);
    }
};

class LevelsCollectionSetRewardApplier : public PictureRewardApplier<LevelsCollectionSetRewardDef> {
    Ref<IRewardResult> Apply(LevelsCollectionSetRewardDef& reward, const Info& info) override {
        const LevelList levels = _levelsCollection->TryAddCollectionSet(reward.Id, info, reward.IsPremium);
        // Returns before the collection is looked up, so a set that yielded no pictures has
        // neither an event nor a result.
        if (levels.empty())
            return nullptr;
        Report(levels, info);
        return New<LevelsCollectionRewardResult>(_levelsCollection->GetCollectionData(reward.Id));
    }
};

template <class... Appliers>
void BindAppliers(Container& container) {
    (container.Bind<Appliers>().template As<IRewardApplier>(), ...);
}

} // namespace

void InstallPictureRewards(Container& container) {
    // A new applier has to be named here too, or the container will not offer it as an
    // IRewardApplier.
    BindAppliers<LevelsCountRewardApplier, RandomLevelsCountRewardApplier, RandomLevelsCountWithSizeRewardApplier,
                 RandomLevelsRewardApplier, LevelsWithSizeRewardApplier, DynamicCollectionRewardApplier,
                 DynamicCollectionSizesRewardApplier, LevelsWithTagRewardApplier, LevelsCollectionRewardApplier,
                 LevelsCollectionSetRewardApplier>(container);
}

} // namespace TansyBrook
