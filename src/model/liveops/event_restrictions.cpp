// The restriction kinds and the schedule that ask about the timed events.
#include <algorithm>

#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "defs/restriction_def.h"
#include "model/liveops/events_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

using ServiceLocatorHack::Resolve;

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Read afresh on each check, so a restriction can change its answer as time passes with no other
// change in the model.
int Now() {
    return Resolve<ITimeProvider>()->GetUtcTime();
}

} // namespace

// Passes from the first completion on, also while the same event runs again, because it asks the
// history and not the running list.
struct EventCompletedRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Contains(Resolve<EventsData>()->CompletedEvents, EventId); }

    std::string EventId;
};
DESCRIBE(EventCompletedRestrictionDef, RestrictionDef) {
    FIELD(EventId);
}

// Shares the id field and the lookup of its base and turns the answer round, so the two kinds
// can't disagree about one event.
struct EventNotCompletedRestrictionDef : EventCompletedRestrictionDef {
    bool IsPasses() const override { return !EventCompletedRestrictionDef::IsPasses(); }
};
DESCRIBE(EventNotCompletedRestrictionDef, EventCompletedRestrictionDef) {}

// An event that was only ever completed fails here, since completions and expiries are kept in
// separate lists.
struct EventExpiredRestrictionDef : RestrictionDef {
    bool IsPasses() const override { return Contains(Resolve<EventsData>()->ExpiredEvents, EventId); }

    std::string EventId;
};
DESCRIBE(EventExpiredRestrictionDef, RestrictionDef) {
    FIELD(EventId);
}

/// Neither completed nor expired, ever.
struct EventNeverStartedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<EventsData> events = Resolve<EventsData>();
        // The running list isn't consulted: during a first run neither list holds the id yet, so
        // this still passes.
        return !Contains(events->CompletedEvents, EventId) && !Contains(events->ExpiredEvents, EventId);
    }

    std::string EventId;
};
DESCRIBE(EventNeverStartedRestrictionDef, RestrictionDef) {
    FIELD(EventId);
}

/// At least `Cooldown` seconds since the event was last completed; never completed counts from 0.
struct EventCooldownRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        // With a completion at 1000 and a cooldown of 300, 1299 fails and 1300 passes. The
        // subtraction is done in 64 bits.
        return int64_t{Now()} - Resolve<EventsData>()->CompleteTime.GetOr(EventId, 0) >= Cooldown;
    }

    std::string EventId;
    int Cooldown = 0;
};
DESCRIBE(EventCooldownRestrictionDef, RestrictionDef) {
    FIELD(EventId);
    FIELD(Cooldown);
}

/// At least `Seconds` since the event last ended, completed or expired. An event that never ended fails.
struct TimeSinceEventEndedRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<EventsData> events = Resolve<EventsData>();
        // Pointers tell a missing entry from a stored time of 0, which a default value would blur.
        const int* completed = events->CompleteTime.Find(EventId);
        const int* expired = events->ExpireTime.Find(EventId);
        if (!completed && !expired)
            return false;
        // A missing side becomes the lowest int, so the other side wins: 500 alone gives 500,
        // while 500 and 800 give 800.
        const int ended = std::max(completed ? *completed : INT32_MIN, expired ? *expired : INT32_MIN);
        // Widening before subtracting matters because the end may be a very low number, which
        // could overflow an int.
        return int64_t{Now()} - ended >= Seconds;
    }

    std::string EventId;
    int Seconds = 0;
};
DESCRIBE(TimeSinceEventEndedRestrictionDef, RestrictionDef) {
    FIELD(EventId);
    FIELD(Seconds);
}

struct HasEventRestrictionDef : RestrictionDef {
    // Asks about the running events only; an event that has ended no longer counts, whatever the
    // history says.
    bool IsPasses() const override { return Resolve<EventsData>()->FindEvent(EventId) != nullptr; }

    std::string EventId;
};
DESCRIBE(HasEventRestrictionDef, RestrictionDef) {
    FIELD(EventId);
}

struct HasNotEventRestrictionDef : HasEventRestrictionDef {
    bool IsPasses() const override { return !HasEventRestrictionDef::IsPasses(); }
};
DESCRIBE(HasNotEventRestrictionDef, HasEventRestrictionDef) {}

/// Lasts `Duration` seconds, but never beyond the running adventure event; without one, what starts ends at once.
struct LimitedByAdventureFixedTimeScheduleDef : ScheduleDef {
    // The argument is ignored: the length depends on the clock and on the first running adventure
    // at the moment of the call.
    std::optional<ScheduleResult> IsPasses(int) const override {
        const Ref<IAdventureEventData> adventure = Resolve<EventsData>()->FindAdventureData();
        if (!adventure)
            return ScheduleResult(0, 0);
        // For a Duration of 3600, an adventure that ends in 600 seconds gives 600, and one that
        // ends in 7200 gives 3600. The minimum is at most Duration, so narrowing can't exceed the
        // int range upwards.
        return ScheduleResult(0, static_cast<int>(std::min<int64_t>(Duration, int64_t{adventure->EndTime()} - Now())));
    }

    int Duration = 0;
};
DESCRIBE(LimitedByAdventureFixedTimeScheduleDef, ScheduleDef) {
    FIELD(Duration);
}

} // namespace TansyBrook
