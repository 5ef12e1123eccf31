/*
 * Decides when the next daily bonus may be taken and records each take. Days are reckoned on the
 * device's wall clock, while moments are stored and compared on the game clock; the static
 * GetNextRewardUtcTime translates between the two. MarkRewardAsTaken stores the next moment, and
 * the readiness check and the getters work from it, deriving it from the last take where it is
 * missing.
 */
#include "features/daily_bonus/daily_bonus_controller.h"

#include "core/time/date_time_utility.h"
#include "core/time/time_provider.h"
#include "defs/daily_bonus/daily_bonuses_def.h"
#include "model/daily_bonus/daily_bonuses_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// The device's wall clock in whole seconds, so that moments reckoned from it stay whole too.
DateTime DeviceLocalNow() {
    return DateTimeUtility::ConvertUnixTimeToDateTime(DateTimeUtility::GetUnixLocalTimestamp());
}

} // namespace

DESCRIBE(DailyBonusController) {}

DateTime DailyBonusController::GetNextRewardUtcTime(DateTime last, DateTime now) {
    const DateTime deviceNow = DeviceLocalNow();
    // Goes back from the device's present by the game time that has passed, so a constant
    // difference between the clocks cancels out.
    const DateTime lastOnDevice = deviceNow - (now - last);
    // A take at 23:00 on Monday and one at 09:00 both lead to Tuesday 10:00, a wait of 11 hours or
    // of 25.
    const DateTime target = lastOnDevice.Date().AddDays(1) + DayStartTime;
    return now + (target - deviceNow);
}

bool DailyBonusController::IsAvailable() const {
    return RestrictionDefUtils::IsPasses(Data->Def().Restrictions);
}

DateTime DailyBonusController::Now() const {
    return _time->GetUtcDateTime();
}

bool DailyBonusController::CheckReadiness() {
    if (!IsAvailable())
        return false;
    // The first day has no earlier take to wait for.
    if (Data->TakenRewards == 0)
        return true;
    std::optional<DateTime> next = Data->NextTakeUtcDate;
    if (!next) {
        if (!Data->HasTakenAny())
            return true;
        // Reckoned for this check alone; the getter below is what puts a missing moment into the
        // data.
        next = GetNextRewardUtcTime(Data->LastTakeUtcDate, Now());
    }
    // Strict, so the exact moment itself is still too early.
    return Now() > *next;
}

bool DailyBonusController::CheckAllRewardsTaken() {
    return Data->AllRewardsTaken();
}

void DailyBonusController::MarkRewardAsTaken() {
    ++Data->TakenRewards;
    Data->LastTakeUtcDate = Now();
    // Storing the moment fixes it: a later change of the device's time zone does not move it.
    Data->NextTakeUtcDate = GetNextRewardUtcTime(Data->LastTakeUtcDate, Now());
    _state->Save(false);
}

int DailyBonusController::GetTakenRewardsCount() {
    return Data->TakenRewards;
}

std::optional<DateTime> DailyBonusController::GetNextRewardUtcTime() {
    if (!IsAvailable() || Data->AllRewardsTaken())
        return std::nullopt;
    // This getter can change the data: it fills in a missing moment, without saving.
    if (!Data->NextTakeUtcDate && Data->HasTakenAny())
        Data->NextTakeUtcDate = GetNextRewardUtcTime(Data->LastTakeUtcDate, Now());
    return Data->NextTakeUtcDate;
}

std::optional<DateTime> DailyBonusController::GetNextRewardDeviceTime() {
    const std::optional<DateTime> next = GetNextRewardUtcTime();
    if (!next)
        return std::nullopt;
    // Carries the remaining wait over to the wall clock: with 3 hours left and the device at
    // 20:00, the result is 23:00.
    return DeviceLocalNow() + (*next - Now());
}

void DailyBonusController::SetReady() {
    if (CheckReadiness())
        return;
    // The stored next moment goes back with the last take, or it would still decide.
    Data->LastTakeUtcDate = Data->LastTakeUtcDate.AddDays(-2);
    // Two days are enough, as the moment lies at most 34 hours after its take, for a take at
    // midnight.
    if (Data->NextTakeUtcDate)
        Data->NextTakeUtcDate = Data->NextTakeUtcDate->AddDays(-2);
}

void DailyBonusController::Skip() {
    ++Data->TakenRewards;
}

} // namespace TansyBrook
