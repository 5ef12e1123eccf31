#pragma once

#include <string>
#include <vector>

#include "defs/records/reward_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

/// One candidate weight of a sector; the first whose restrictions pass counts.
struct RouletteWeightDef {
    float Weight = 0;
    RestrictionList Restrictions;
};

struct RouletteSectorDef {
    /// 0 when no entry passes.
    float GetWeight() const;

    std::vector<RouletteWeightDef> Weights;
    /// Carried, not read.
    int Amount = 0;
    /// A sprite key.
    std::string Icon;
    RewardList Rewards;
};

/// A wheel of sectors, in the order in which it shows them.
struct RouletteDef {
    /// Also the key of its saved counter and the context of what it gives.
    std::string Id;
    /// The ad that a spin costs; empty for free spins.
    std::string AdPlacementId;
    /// The sector that the first spin on a save wins; negative for a random one. It must lie within Sectors.
    int FirstSectorIdx = -1;
    std::vector<RouletteSectorDef> Sectors;
    /// Whether the wheel is offered.
    RestrictionList Restrictions;
};

struct RouletteCollectionDef : virtual Object {
    /// The first with the id; false, with an empty definition, when there is none.
    bool TryFind(std::string_view rouletteId, RouletteDef& found) const;

    std::vector<RouletteDef> Collection;
};

} // namespace TansyBrook
