#pragma once

#include <string>
#include <vector>

#include "defs/ads/ad_type.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

class RewardDef;

/// After `Count` views a placement is locked for `Period` seconds of the game clock.
struct AdLimitDef : virtual Object {
    int Count = 0;
    int Period = 0;
};

/// A place in the game where an ad may be shown.
struct AdPlacementDef : virtual Object {
    bool IsPasses() const { return RestrictionDefUtils::IsPasses(Restrictions); }

    std::string Id;
    AdType Type{};
    RestrictionList Restrictions;
    std::vector<Ref<RewardDef>> Rewards;
    /// None means unlimited.
    Ref<AdLimitDef> Limit;
};

/// Ads of these kinds are loaded ahead while the restrictions pass.
struct AdPreloadConditionDef : virtual Object {
    AdType Type{};
    RestrictionList Restrictions;
};

struct AdsDef : virtual Object {
    /// Throws std::out_of_range when there is no such placement.
    Ref<AdPlacementDef> GetPlacementDef(const std::string& id) const;
    AdType GetTypesToPreload() const;

    std::vector<Ref<AdPreloadConditionDef>> AdsPreloadConditions;
    std::vector<Ref<AdPlacementDef>> Placements;
};

} // namespace TansyBrook
