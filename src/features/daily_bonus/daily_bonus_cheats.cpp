/*
 * Carries out the testers' daily bonus commands: two change the calendar's state through the
 * controller's cheat interface, and the third opens the window without asking whether a day is
 * due.
 */
#include "features/daily_bonus/daily_bonus_cheats.h"

#include "core/cheats/cheat_menu.h"
#include "features/daily_bonus/daily_bonus_controller.h"
#include "features/daily_bonus/daily_bonuses_window.h"
#include "services/toasts/native_toasts.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

void AddDailyBonusCheats(CheatList& list) {
    list.Add<SetDailyBonusReadyCheat>(CheatSlot::DailyBonus);
    list.Add<SkipDailyBonusCheat>(CheatSlot::DailyBonus);
    list.Add<ShowDailyBonusesWindowCheat>(CheatSlot::ShowDailyBonuses);
}

void SetDailyBonusReadyCheat::Execute() {
    CheatMenu::Close();
    _controller->SetReady();
}

void SkipDailyBonusCheat::Execute() {
    _controller->Skip();
    // This command leaves the menu open and shows no window, so the toast is its sign that the tap
    // counted.
    _toasts->ShowShortToast("One daily bonus was skipped.");
}

void ShowDailyBonusesWindowCheat::Execute() {
    CheatMenu::Close();
    _windows->GetScreen<DailyBonusesWindow>()->Activate();
}

} // namespace TansyBrook
