/*
 * Binds one controller type under both its regular and its testers' interface, and the reminder
 * provider that the notification step registers.
 */
#include "features/daily_bonus/daily_bonus_installer.h"

#include "features/daily_bonus/daily_bonus_controller.h"
#include "features/daily_bonus/daily_bonus_steps.h"

namespace TansyBrook {

void InstallDailyBonus(Container& container) {
    container.Bind<DailyBonusController>().As<IDailyBonusController, ICheatableDailyBonusController>();
    container.Bind<DailyBonusNotificationProvider>();
}

} // namespace TansyBrook
