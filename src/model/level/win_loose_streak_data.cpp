/*
 * Keeps two counters of which raising one zeroes the other: two wins and then a loss leave
 * WinStreak 0 and LooseStreak 1.
 */
#include "model/level/win_loose_streak_data.h"

#include "core/logging/log.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WinLooseStreakSave) {
    FIELD(LooseStreak);
    FIELD(WinStreak);
}

void WinLooseStreakData::AddWin() {
    Log::Trace("AddWin");
    LooseStreak = 0;
    ++WinStreak;
}

void WinLooseStreakData::AddLoose() {
    Log::Trace("AddLoose");
    ++LooseStreak;
    WinStreak = 0;
}

} // namespace TansyBrook
