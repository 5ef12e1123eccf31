/*
 * Ties the shared cards window to the daily bonus: its hooks send the funnel steps and count the
 * day, on a pick as well as on a close with nothing to give.
 */
#include "features/daily_bonus/lucky_painting_daily_bonus_window.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "features/daily_bonus/daily_bonus_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

namespace Steps = FunnelShortcuts::DailyBonus;

} // namespace

DESCRIBE(LuckyPaintingDailyBonusWindow, LuckyPaintingWindow) {}

void LuckyPaintingDailyBonusWindow::OnActivation() {
    _funnel->Send(Steps::DailyBonusFreePicOpen);
}

void LuckyPaintingDailyBonusWindow::OnPicked() {
    _controller->MarkRewardAsTaken();
}

void LuckyPaintingDailyBonusWindow::OnClosedEmpty() {
    // No picture is left to give, so the day counts unpaid.
    _controller->MarkRewardAsTaken();
}

// Only reports the step, as OnTakeAll does; counting the day is left to OnPicked and
// OnClosedEmpty.
void LuckyPaintingDailyBonusWindow::OnTakeOne() {
    _funnel->Send(Steps::DailyBonusFreePicGet);
}

void LuckyPaintingDailyBonusWindow::OnTakeAll() {
    _funnel->Send(Steps::DailyBonusAdsWatched);
}

} // namespace TansyBrook
