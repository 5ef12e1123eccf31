#pragma once

#include "runtime/objects/object.h"
#include "runtime/values/math.h"

namespace TansyBrook {

struct WinLooseStreakSave {
    int LooseStreak = 0;
    int WinStreak = 0;
};

/// How many pictures in a row were completed, or how many failures came in a row. Each ends the other.
class WinLooseStreakData : public virtual Object, public WinLooseStreakSave {
public:
    void AddWin();
    void AddLoose();

    WinLooseStreakSave Save() const { return *this; }
    void Restore(const WinLooseStreakSave& save) { WinLooseStreakSave::operator=(save); }
};

} // namespace TansyBrook
