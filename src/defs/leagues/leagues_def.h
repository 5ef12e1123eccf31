#pragma once

#include <string>
#include <vector>

#include "defs/records/reward_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

/// One place of a league's room at the season's end.
struct LeaguePlaceDef : virtual Object {
    /// The icon of the season-end window.
    std::string RewardIcon;
    /// Empty for a place without a reward.
    RewardList Rewards;
};

/// A rung of the ladder.
struct LeagueDef : virtual Object {
    std::string Id;
    std::string Icon;
    /// The first place first.
    std::vector<Ref<LeaguePlaceDef>> Places;

    /// The text key of the league's name.
    std::string Name() const { return "ui.leagues." + Id; }
    /// None for a negative index or one past the places.
    Ref<LeaguePlaceDef> GetPlaceDef(int placeIndex) const;
};

/// The tuning of the leagues. The ratio and the zones hold until the server sends its own.
struct LeaguesDef : virtual Object {
    /// Score points for one raw point.
    float DefaultRawScoreRatio = 1;
    /// Per league, lowest first: the number of places that go up.
    std::vector<int> DefaultPromotionZones;
    /// Per league: the first row that goes down.
    std::vector<int> DefaultDemotionZones;
    /// The leagues are open while all pass; an empty list passes.
    RestrictionList Restriction;
    /// The lowest league first; a league index is a position here.
    std::vector<Ref<LeagueDef>> Leagues;
    /// Sent with registrations and configuration requests.
    std::string DefaultSeasonAbGroup;
};

} // namespace TansyBrook
