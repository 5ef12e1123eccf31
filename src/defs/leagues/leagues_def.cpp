/*
 * Describes the league definitions and gives bounds-checked access to a league's places.
 */
#include "defs/leagues/leagues_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LeaguePlaceDef) {
    FIELD(RewardIcon);
    FIELD(Rewards);
}

DESCRIBE(LeagueDef) {
    FIELD(Id);
    FIELD(Icon);
    FIELD(Places);
}

DESCRIBE(LeaguesDef) {
    FIELD(DefaultRawScoreRatio);
    FIELD(DefaultPromotionZones);
    FIELD(DefaultDemotionZones);
    FIELD(Restriction);
    FIELD(Leagues);
    FIELD(DefaultSeasonAbGroup);
}

// With three places, index 2 gives the last one and index 3 gives none, as does every index into
// an empty list.
Ref<LeaguePlaceDef> LeagueDef::GetPlaceDef(int placeIndex) const {
    if (placeIndex < 0 || placeIndex >= std::ssize(Places))
        return nullptr;
    return Places[placeIndex];
}

} // namespace TansyBrook
