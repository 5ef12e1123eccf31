#include "model/level/win_loose_streak_data.h"

#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WinLooseStreakSave) {
    FIELD(LooseStreak);
    FIELD(WinStreak);
}

void WinLooseStreakData::AddWin() {
    Console::Log("AddWin");
    LooseStreak = 0;
    ++WinStreak;
}

void WinLooseStreakData::AddLoose() {
    Console::Log("AddLoose");
    ++LooseStreak;
    WinStreak = 0;
}

} // namespace TansyBrook
