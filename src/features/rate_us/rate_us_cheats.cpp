#include "features/rate_us/rate_us_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "features/rate_us/rate_us_window.h"
#include "model/rate_us/rate_us_data.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddRateUsCheats(CheatList& list) {
    list.Add<ResetRateUsCheat>(CheatSlot::RateUs);
    list.Add<MarkLastVersionAsChangedRateUsCheat>(CheatSlot::RateUs);
    list.Add<SimulateDaysPassedRateUsCheat>(CheatSlot::RateUs, 1);
    list.Add<SimulateDaysPassedRateUsCheat>(CheatSlot::RateUs, 7);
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

std::string SimulateDaysPassedRateUsCheat::Name() const {
    return _days == 1 ? "RateUs: Simulate 1 day passed" : "RateUs: Simulate " + std::to_string(_days) + " days passed";
}

void SimulateDaysPassedRateUsCheat::Change(RateUsData& data) {
    // The first moment of the year 1 means never asked, and there is nothing before it.
    if (data.LastRequestTime == DateTime())
        return;
    data.LastRequestTime = data.LastRequestTime.AddDays(-_days);
}

void ShowRateUsWindowCheat::Execute() {
    CheatMenu::Close();
    _windows->GetScreen<RateUsWindow>()->Activate();
}

} // namespace TansyBrook
