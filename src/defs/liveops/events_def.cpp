/*
 * Describes the timed-event definitions and implements their schedules and groups. A schedule
 * turns the current time into an optional `ScheduleResult`; an `EventCandidate` carries that
 * result with its record to a group, whose `SpawnEvents` decides which candidates start. The group
 * then has the record's `EventDef` create the running event. The methods keep no state between
 * calls and work from the definitions and their arguments.
 */
#include "defs/liveops/events_def.h"

#include <algorithm>
#include <stdexcept>

#include "core/time/date_time_utility.h"
#include "defs/liveops/event_schedules.h"
#include "runtime/types/describe.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

DESCRIBE(ScheduleDef) {
    ABSTRACT();
}

DESCRIBE(ForeverScheduleDef, ScheduleDef) {}

DESCRIBE(FixedTimeScheduleDef, ScheduleDef) {
    FIELD(Duration);
}

DESCRIBE(EndTimeScheduleDef, ScheduleDef) {
    FIELD(UtcEndDateTime);
}

DESCRIBE(PeriodicScheduleDef, ScheduleDef) {
    FIELD(StartTime);
    FIELD(UseLocalTime);
    FIELD(Period);
    FIELD(Duration);
}

DESCRIBE(EventDef) {
    ABSTRACT();
}

DESCRIBE(EventRecordDef) {
    FIELD(Id);
    FIELD(Schedule);
    FIELD(Restriction);
    FIELD(IgnoreRestrictionWhenActive);
    FIELD(GroupId);
    FIELD(Placements);
    FIELD(Widget);
    FIELD(Icon);
    FIELD(IsTracking);
    FIELD(Event);
}

DESCRIBE(EventGroupDef) {
    ABSTRACT();
}

DESCRIBE(DefaultEventGroupDef, EventGroupDef) {}

DESCRIBE(QueueEventGroupDef, EventGroupDef) {}

DESCRIBE(EventsDef) {
    FIELD(Groups);
    FIELD(Records);
}

DESCRIBE_ENUM(CompleteEventFailReason, Unknown, NoInternet);

namespace {

// Being [[noreturn]], it lets the two `RestoreEvent` overloads below end without a return value.
[[noreturn]] void ThrowWrongSave(const EventRecordDef& record, std::string_view kind) {
    throw std::logic_error("The event " + record.Id + " is not saved as " + std::string(kind));
}

} // namespace

// The base overloads refuse both kinds of save, so a kind overrides just the one that matches its
// own, as `OfferEventDef` does.
Ref<IEventData> EventDef::RestoreEvent(const Ref<EventRecordDef>& recordDef, const OfferEventSave&) const {
    ThrowWrongSave(*recordDef, "an offer");
}

Ref<IEventData> EventDef::RestoreEvent(const Ref<EventRecordDef>& recordDef, const AdventureEventSave&) const {
    ThrowWrongSave(*recordDef, "an adventure event");
}

// The running events are ignored, so several of one group can overlap. The result keeps the
// candidates' order.
std::vector<Ref<IEventData>> DefaultEventGroupDef::SpawnEvents(const std::vector<Ref<IEventData>>&,
                                                               const std::vector<EventCandidate>& candidates,
                                                               int currentTimeUtc) const {
    std::vector<Ref<IEventData>> events;
    for (const EventCandidate& candidate : candidates)
        events.push_back(candidate.Record->Event->CreateEvent(currentTimeUtc, candidate.Record, candidate.Schedule));
    return events;
}

std::vector<Ref<IEventData>> QueueEventGroupDef::SpawnEvents(const std::vector<Ref<IEventData>>& activeEvents,
                                                             const std::vector<EventCandidate>& candidates,
                                                             int currentTimeUtc) const {
    // One running event holds back the whole group. The second test also protects front(), which
    // must not be called on an empty list.
    if (!activeEvents.empty() || candidates.empty())
        return {};
    const EventCandidate& first = candidates.front();
    return {first.Record->Event->CreateEvent(currentTimeUtc, first.Record, first.Schedule)};
}

Ref<EventRecordDef> EventsDef::GetRecord(std::string_view id) const {
    const auto found = std::ranges::find(Records, id, &EventRecordDef::Id);
    return found == Records.end() ? nullptr : *found;
}

// The largest int makes `EndTimeFrom` wrap for a positive time: from 1000 it gives -2147482649,
// which reads as no end.
std::optional<ScheduleResult> ForeverScheduleDef::IsPasses(int) const {
    return ScheduleResult(0, std::numeric_limits<int>::max());
}

std::optional<ScheduleResult> FixedTimeScheduleDef::IsPasses(int) const {
    return ScheduleResult(0, Duration);
}

// An end at 1000 asked about at 1300 gives -300, not none, so the caller still gets a result after
// the date.
std::optional<ScheduleResult> EndTimeScheduleDef::IsPasses(int currentTimeUtc) const {
    const int64_t end = DateTime::ParseExact(UtcEndDateTime.Get(), DateFormat).ToUnixSeconds();
    return ScheduleResult(0, static_cast<int>(end - currentTimeUtc));
}

int PeriodicScheduleDef::GetStartTimeInUtc() const {
    if (!UseLocalTime)
        return StartTime;
    return DateTimeUtility::ToUtcTime(StartTime);
}

// With a start of 1000, a period of 100 and a duration of 30, time 1220 is 20 seconds into the
// third window and gives (20, 10); at 1230 the window is closed.
std::optional<ScheduleResult> PeriodicScheduleDef::IsPasses(int currentTimeUtc) const {
    // `Period` is 0 unless set, and the remainder below would then divide by zero.
    if (Period < 1)
        throw std::invalid_argument("A periodic schedule needs a period of at least a second");
    const int start = GetStartTimeInUtc();
    // Must come before the remainder, which is negative for an earlier time and would pass for an
    // open window.
    if (currentTimeUtc < start)
        return std::nullopt;
    // Subtracting in 64 bits cannot overflow, and the remainder is below `Period`, so it fits an
    // int again.
    const int passed = static_cast<int>((int64_t{currentTimeUtc} - start) % Period);
    // The closing second is already outside. A duration of 0 never opens, and one of at least
    // `Period` leaves no gap.
    if (passed >= Duration)
        return std::nullopt;
    return ScheduleResult(passed, Duration - passed);
}

} // namespace TansyBrook
