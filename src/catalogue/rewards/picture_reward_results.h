/*
 * Holds what a picture reward has given, as a single picture, a list or a collection, for whoever
 * asked for the reward to be applied. A list can be split into results of one picture each.
 */
#pragma once

#include "catalogue/collections/levels_collection_set_data.h"
#include "model/rewards/reward_results.h"

namespace TansyBrook {

struct LevelRewardResult : IRewardResult {
    explicit LevelRewardResult(Ref<LevelData> level) : Level(std::move(level)) {}

    Ref<LevelData> Level;
};

struct LevelsRewardResult : IRewardResult, IUnpackableRewardResult {
    explicit LevelsRewardResult(LevelList levels) : Levels(std::move(levels)) {}

    // Keeps the order of Levels and leaves the list unchanged; an empty one gives no results.
    RewardResultList Unpack() const override {
        RewardResultList results;
        for (const Ref<LevelData>& level : Levels)
            results.push_back(New<LevelRewardResult>(level));
        return results;
    }

    LevelList Levels;
};

struct LevelsCollectionRewardResult : IRewardResult {
    explicit LevelsCollectionRewardResult(Ref<LevelsCollectionSetData> collection)
        : Collection(std::move(collection)) {}

    /// None when the reward named an unknown template.
    Ref<LevelsCollectionSetData> Collection;
};

} // namespace TansyBrook
