/*
 * Registers testers' commands that start or end a cashback period or move its end, each passing
 * its request to the cheatable controller and then closing the menu. The remaining-time command is
 * added once for each listed duration.
 */
#include "features/cashback/cashback_cheats.h"

#include <fmt/format.h>

#include "core/cheats/cheat_menu.h"
#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "features/cashback/cashback_controller.h"

namespace TansyBrook {

void AddCashbackCheats(CheatList& list) {
    list.Add<StartCashbackCheat>(CheatSlot::Cashback);
    list.Add<EndCashbackCheat>(CheatSlot::Cashback);
    for (const int seconds : {60, 10, 14460, 300})
        list.Add<SetCashbackRemainingTimeCheat>(CheatSlot::CashbackRemainingTime, seconds);
}

void StartCashbackCheat::Execute() {
    Controller().ForceStart();
    CheatMenu::Close();
}

void EndCashbackCheat::Execute() {
    Controller().ForceEnd();
    CheatMenu::Close();
}

std::string SetCashbackRemainingTimeCheat::Name() const {
    return fmt::format("Set Cashback time to {}s", _seconds);
}

void SetCashbackRemainingTimeCheat::Execute() {
    // Counted on the local clock, so that the end keeps its place on the wall when daylight saving changes between.
    using namespace DateTimeUtility;
    const DateTime end = ConvertUnixTimeToDateTime(ToLocalTime(_time->GetUtcTime())).AddSeconds(_seconds);
    // The controller takes an absolute UTC time, not a duration, and ignores it when no period is
    // active.
    _controller->SetEndTimeUtc(ToUtcTime(ConvertDateTimeToUnixTime(end)));
    CheatMenu::Close();
}

} // namespace TansyBrook
