/*
 * Decides whether a timed period may start now and when it would end, either a set number of hours
 * from the start or at a fixed calendar date. Initialize() must run before a calendar window is
 * asked anything, since its other methods read the dates parsed there.
 */
#include "defs/records/event_schedule_def.h"

#include "core/time/time_provider.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(EventScheduleDef) {
    FIELD(Id);
    FIELD(Restrictions);
}

DESCRIBE(DurationEventScheduleDef, EventScheduleDef) {
    FIELD(DurationHours);
}

// StartDateTime and EndDateTime are not listed because Initialize() works them out.
DESCRIBE(TimeTriggerEventScheduleDef, EventScheduleDef) {
    FIELD(StartDate);
    FIELD(EndDate);
    FIELD(MinimalDurationHours);
}

bool EventScheduleDef::IsPasses(const ITimeProvider&) const {
    return RestrictionDefUtils::IsPasses(Restrictions);
}

// The 64-bit factor keeps the product from overflowing int: 24 hours add 86400 seconds.
int64_t DurationEventScheduleDef::GetEndTime(const ITimeProvider& time) const {
    return time.GetUtcTime() + int64_t{3600} * DurationHours.Get();
}

void TimeTriggerEventScheduleDef::Initialize() {
    StartDateTime = DateTime::ParseExact(StartDate.Get(), DateFormat);
    EndDateTime = DateTime::ParseExact(EndDate.Get(), DateFormat);
}

bool TimeTriggerEventScheduleDef::IsPasses(const ITimeProvider& time) const {
    const int64_t now = time.GetUtcTime();
    // With an end at 20:00 and a minimum of 3 hours, the last second that may start a period is
    // 17:00:00.
    const int64_t latestStart = EndDateTime.ToUnixSeconds() - int64_t{3600} * MinimalDurationHours.Get();
    return EventScheduleDef::IsPasses(time) && StartDateTime.ToUnixSeconds() <= now && now <= latestStart;
}

// A late start does not move the end, so the period is shorter.
int64_t TimeTriggerEventScheduleDef::GetEndTime(const ITimeProvider&) const {
    return EndDateTime.ToUnixSeconds();
}

} // namespace TansyBrook
