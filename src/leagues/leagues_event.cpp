/*
 * Turns a season into the parameters of the "Leagues" analytics event, all of them read while the
 * event is being constructed.
 */
#include "leagues/leagues_event.h"

#include <algorithm>

#include "defs/leagues/leagues_def.h"
#include "model/leagues/leagues_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(LeaguesEvent::EventReason, EnterLeague, UpdateLeague, EndLeague, ExitLeagues);

namespace {

EventParameters Parameters(const Ref<SeasonData>& given, LeaguesEvent::EventReason reason, const LeaguesData& leagues,
                           int nowUtc) {
    // An empty season takes the place of null, so the reads below need no checks of their own.
    const Ref<SeasonData> season = given ? given : New<SeasonData>();
    const Ref<LeagueDef> league = leagues.GetLeagueDef(season->LeagueIdx);
    // A season that is over has no time left: an end of 1000 at a clock of 1600 gives 0, not -600.
    // The subtraction is done in 64 bits so that two distant times cannot overflow an int. A
    // league index without a definition sends an empty league id.
    return {{"room", std::to_string(season->RoomIdx)},
            {"league", league ? league->Id : std::string()},
            {"time_remain", std::max<int64_t>(int64_t{season->SeasonEndTime} - nowUtc, 0)},
            {"place", season->LeaderboardPlace},
            {"score", season->Score},
            {"status", reason}};
}

} // namespace

LeaguesEvent::LeaguesEvent(const Ref<SeasonData>& seasonData, EventReason reason, const LeaguesData& leagues,
                           int nowUtc)
    : AnalyticsEventBase("Leagues", Parameters(seasonData, reason, leagues, nowUtc)) {}

} // namespace TansyBrook
