#pragma once

#include "defs/liveops/events_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// Always open, and never closes.
struct ForeverScheduleDef : ScheduleDef {
    std::optional<ScheduleResult> IsPasses(int currentTimeUtc) const override;
};

/// Always open; what starts lasts `Duration` seconds.
struct FixedTimeScheduleDef : ScheduleDef {
    std::optional<ScheduleResult> IsPasses(int currentTimeUtc) const override;

    int Duration = 0;
};

/// Always open; what starts ends at a UTC date. After that date the time to end is negative.
struct EndTimeScheduleDef : ScheduleDef {
    static constexpr char DateFormat[] = "dd.MM.yyyy HH:mm:ss";

    /// Throws when the date does not follow `DateFormat`.
    std::optional<ScheduleResult> IsPasses(int currentTimeUtc) const override;

    StringDef UtcEndDateTime;
};

/// Open for `Duration` seconds from `StartTime`, and again every `Period` seconds after it.
struct PeriodicScheduleDef : ScheduleDef {
    std::optional<ScheduleResult> IsPasses(int currentTimeUtc) const override;
    /// `StartTime`, moved from the device's wall clock to UTC when `UseLocalTime`.
    int GetStartTimeInUtc() const;

    /// Unix seconds.
    int StartTime = 0;
    /// Whether `StartTime` counts on the device's wall clock rather than in UTC.
    bool UseLocalTime = false;
    /// At least 1.
    int Period = 0;
    int Duration = 0;
};

} // namespace TansyBrook
