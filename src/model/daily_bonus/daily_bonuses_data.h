#pragma once

#include <climits>
#include <optional>
#include <vector>

#include "binding/context.h"
#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class GameDef;
struct DailyBonusDef;
struct DailyBonusesDef;

struct DailyBonusesSave {
    int TakenRewards = 0;
    /// The last take in Unix seconds; INT_MIN for a player who never took a day.
    int LastTakeDate = INT_MIN;
    /// The moment after which the next day may be taken, in Unix seconds; 0 for none.
    int NextTakeDate = 0;
};

/// How far the player is through the daily bonus calendar. The rules that move it are the controller's.
class DailyBonusesData final : public Context {
public:
    const DailyBonusesDef& Def() const;
    /// The days whose restrictions pass now, in calendar order.
    std::vector<Ref<DailyBonusDef>> ActiveBonuses() const;
    /// Against the days active now.
    bool AllRewardsTaken() const;
    bool HasTakenAny() const { return LastTakeUtcDate != DateTime(); }

    DailyBonusesSave Save() const;
    void Restore(const DailyBonusesSave& save);

    /// Days taken so far; the next to take is the active day of this index.
    int TakenRewards = 0;
    /// On the game clock; the first moment of the year 1 while no day was taken.
    DateTime LastTakeUtcDate;
    /// On the game clock: the next day may be taken after it.
    std::optional<DateTime> NextTakeUtcDate;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
