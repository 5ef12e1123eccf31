/*
 * Registers the rate-us commands and carries them out. Those that edit the prompt's record share
 * one Execute, which hands the live data to the command's own Change and then closes the menu; the
 * window command closes the menu first and then activates the prompt.
 */
#include "features/rate_us/rate_us_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "features/rate_us/rate_us_window.h"
#include "model/rate_us/rate_us_data.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddRateUsCheats(CheatList& list) {
    list.Add<ResetRateUsCheat>(CheatSlot::RateUs);
    list.Add<MarkLastVersionAsChangedRateUsCheat>(CheatSlot::RateUs);
    list.Add<Simulate1DayPassedRateUsCheat>(CheatSlot::RateUs);
    list.Add<Simulate7DayPassedRateUsCheat>(CheatSlot::RateUs);
    list.Add<ShowRateUsWindowCheat>(CheatSlot::ShowRateUs);
}

void RateUsCheatBase::Execute() {
    Change(*_data);
    CheatMenu::Close();
}

void ResetRateUsCheat::Change(RateUsData& data) {
    data.Reset();
}

void MarkLastVersionAsChangedRateUsCheat::Change(RateUsData& data) {
    data.LastRequestAppVersion = "changed from cheats";
}

void SimulateDaysPassedRateUsCheat::Change(RateUsData& data) {
    // The first moment of the year 1 means never asked, and there is nothing before it.
    if (data.LastRequestTime == DateTime())
        return;
    // The days are subtracted from the stored time: with _days at 7, a request made on the 10th
    // becomes one made on the 3rd.
    data.LastRequestTime = data.LastRequestTime.AddDays(-_days);
}

void ShowRateUsWindowCheat::Execute() {
    CheatMenu::Close();
    _windows->GetScreen<RateUsWindow>()->Activate();
}

} // namespace TansyBrook
