#pragma once

#include "catalogue/pictures/level_save.h"

namespace TansyBrook {

struct RolledLevelsChainSave {
    std::vector<std::string> RolledLevels;
};

struct LevelsCollectionSetSave {
    std::string Id;
    /// For an album made from a template, the template's id.
    std::string DefId;
    /// An absent list leaves the album's as it is.
    std::optional<std::vector<LevelSave>> CurrentLevels;
    std::vector<std::string> InProgressLevels;
    std::optional<std::vector<LevelSave>> CompletedLevels;
    bool IsOwned = false;
    bool IsViewed = false;
    bool IsRewardReceived = false;
    std::vector<RolledLevelsChainSave> RolledLevelsChains;
};

struct LevelsSetOfferSave {
    int OfferViewsCount = 0;
    std::vector<std::string> PendingLevelsIds;
};

struct LevelsCollectionSave {
    int GetCompletedLevelsCount() const;

    std::vector<LevelsCollectionSetSave> Collections;
    std::optional<LevelsSetOfferSave> LevelsSetOffer;
};

} // namespace TansyBrook
