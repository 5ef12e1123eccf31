#pragma once

#include <optional>

#include "runtime/types/inject.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

class DailyBonusesData;
class IGameStateController;
class ITimeProvider;

/// When the next day of the calendar may be taken, and the record of a take.
class IDailyBonusController : public virtual Object {
public:
    /// Whether the next day may be taken now. It does not look at whether days are left.
    virtual bool CheckReadiness() = 0;
    virtual bool CheckAllRewardsTaken() = 0;
    /// Counts the current day as taken and saves locally; call it once the day's reward is applied and before the
    /// save that holds it, so that a kill pays the day once or not at all.
    virtual void MarkRewardAsTaken() = 0;
    virtual int GetTakenRewardsCount() = 0;
    /// On the game clock; none while the calendar is off, finished or never started.
    virtual std::optional<DateTime> GetNextRewardUtcTime() = 0;
    /// The same moment as the device's wall clock will show it.
    virtual std::optional<DateTime> GetNextRewardDeviceTime() = 0;
};

/// For the testers.
class ICheatableDailyBonusController : public virtual Object {
public:
    /// Makes the next day ready by moving the last take, and the next moment with it, two days back.
    virtual void SetReady() = 0;
    /// Counts a day with no reward, dates or save.
    virtual void Skip() = 0;
};

class DailyBonusController final : public IDailyBonusController, public ICheatableDailyBonusController {
public:
    /// A calendar day starts at 10:00 on the device's wall clock, not at midnight.
    static constexpr TimeSpan DayStartTime = TimeSpan::FromTicks(10 * TimeSpan::TicksPerHour);

    /// The game-clock moment of 10:00 on the device's wall clock on the day after `last`, both on the game clock: the
    /// day boundary follows the device's clock and zone, the waiting the game clock.
    static DateTime GetNextRewardUtcTime(DateTime last, DateTime now);

    bool CheckReadiness() override;
    bool CheckAllRewardsTaken() override;
    void MarkRewardAsTaken() override;
    int GetTakenRewardsCount() override;
    std::optional<DateTime> GetNextRewardUtcTime() override;
    std::optional<DateTime> GetNextRewardDeviceTime() override;

    void SetReady() override;
    void Skip() override;

    Inject<DailyBonusesData> Data;

private:
    bool IsAvailable() const;
    DateTime Now() const;

    Inject<ITimeProvider> _time;
    Inject<IGameStateController> _state;
};

} // namespace TansyBrook
