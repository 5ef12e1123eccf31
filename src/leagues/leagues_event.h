#pragma once

#include "analytics/analytics_event.h"

namespace TansyBrook {

class LeaguesData;
struct SeasonData;

/// A step of the player's way through a season.
struct LeaguesEvent : AnalyticsEventBase {
    enum class EventReason { EnterLeague = 0, UpdateLeague = 1, EndLeague = 2, ExitLeagues = 3 };

    /// An absent season reads as one of zeros. `nowUtc` is the game clock's.
    LeaguesEvent(const Ref<SeasonData>& seasonData, EventReason reason, const LeaguesData& leagues, int nowUtc);
};

} // namespace TansyBrook
