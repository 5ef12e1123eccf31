#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/restriction_def.h"
#include "runtime/objects/event.h"
#include "runtime/values/ordered_map.h"

namespace TansyBrook {

class IEventData;
class ScheduleDef;
struct EventRecordDef;

/// Where a schedule stands at a moment, in seconds: since its window opened, and until it closes.
struct ScheduleResult {
    ScheduleResult() = default;
    ScheduleResult(int timeFromStart, int timeToEnd) : TimeFromStart(timeFromStart), TimeToEnd(timeToEnd) {}

    /// The end of an event that starts at `now`. The sum wraps like a 32-bit one, so that a schedule without an end
    /// gives a negative end time, which means no end.
    int EndTimeFrom(int now) const {
        return static_cast<int>(static_cast<uint32_t>(now) + static_cast<uint32_t>(TimeToEnd));
    }

    int TimeFromStart = 0;
    int TimeToEnd = 0;
};

/// When a timed event may start, and how long it then lasts. Its kind is named by "$Type".
class ScheduleDef : public virtual Object {
public:
    /// None when no event may start at `currentTimeUtc`, in UTC Unix seconds.
    virtual std::optional<ScheduleResult> IsPasses(int currentTimeUtc) const = 0;
};

/// What completing an event gives back. Offers complete with none.
class ICompleteEventResult : public virtual Object {};

enum class CompleteEventFailReason { Unknown = 0, NoInternet = 1 };

using CompleteEventCallback = Callback<void(Ref<ICompleteEventResult>)>;
using CompleteEventFailCallback = Callback<void(CompleteEventFailReason)>;

struct OfferEventSave;
struct AdventureEventSave;

/// What kind of timed event a record is, and what it sells or opens. Each kind makes its own running events.
class EventDef : public virtual Object {
public:
    /// The running event of a record that starts now. Its end is `now` plus the schedule's time to end.
    virtual Ref<IEventData> CreateEvent(int currentTime, const Ref<EventRecordDef>& recordDef,
                                        ScheduleResult schedule) const = 0;
    /// The running event again, from a saved offer or adventure event. A kind that is not saved as the one given
    /// throws.
    virtual Ref<IEventData> RestoreEvent(const Ref<EventRecordDef>& recordDef, const OfferEventSave& save) const;
    virtual Ref<IEventData> RestoreEvent(const Ref<EventRecordDef>& recordDef, const AdventureEventSave& save) const;
    /// Answers through exactly one of the callbacks; an offer buys its product first.
    virtual void TryCompleteEvent(const Ref<IEventData>& eventData, CompleteEventCallback onComplete,
                                  CompleteEventFailCallback onFail) const = 0;
    /// After the event has joined the running list.
    virtual void OnEventStarted(const Ref<IEventData>&) const {}
    /// After the event has left the running list, expired or completed.
    virtual void OnEventRemoved(const Ref<IEventData>&) const {}

    /// The store product of an offer, by its id in the definitions; none for a kind that is not an offer.
    virtual std::optional<std::string> OfferProductId() const { return std::nullopt; }
    /// Whether a purchase of the offer's product made elsewhere keeps the offer running without an end time, or starts
    /// it so when it is not running and was never completed, instead of completing it.
    virtual bool IsKeptOpenByPurchase() const { return false; }
};

/// A kind of event that may go on when its time runs out or its restrictions stop passing.
class IContinuableEventDef : public virtual Object {
public:
    virtual bool CanBeContinued(int currentTime, const Ref<IEventData>& eventData) const = 0;
    /// Leaves the event running; the kinds mark it with an end time of -1.
    virtual void Continue(int currentTime, const Ref<IEventData>& eventData) const = 0;
};

/// A kind of offer that shows its pop-up even when the usual rule of the pop-ups says no.
class IForcedPopupEventDef : public virtual Object {
public:
    virtual bool ShouldForceShowPopup(int currentTime, const Ref<IEventData>& eventData) const = 0;
};

/// One timed event of the game.
struct EventRecordDef : virtual Object {
    /// Unique. It keys the event's save, its timer and its history.
    std::string Id;
    Ref<ScheduleDef> Schedule;
    /// All must pass for the event to start, and, unless `IgnoreRestrictionWhenActive`, for it to go on.
    RestrictionList Restriction;
    bool IgnoreRestrictionWhenActive = false;
    /// A key of the catalogue's groups.
    std::string GroupId;
    /// The screens on which the event's pop-up may show, such as "Meta"; absent for all of them, empty for none.
    std::optional<std::vector<std::string>> Placements;
    /// The template of the event's item in the event bar; an offer without one has no item.
    std::string Widget;
    /// The template of the picture in the windows that follow a purchase.
    std::string Icon;
    /// While it runs, its id is among the events that analytics follow.
    bool IsTracking = false;
    Ref<EventDef> Event;
};

/// The candidate of a group: a record that may start now, and where its schedule stands.
struct EventCandidate {
    Ref<EventRecordDef> Record;
    ScheduleResult Schedule;
};

/// How many events of one group may run together.
class EventGroupDef : public virtual Object {
public:
    /// The events to start now, in order, given the group's running ones and its candidates in record order.
    virtual std::vector<Ref<IEventData>> SpawnEvents(const std::vector<Ref<IEventData>>& activeEvents,
                                                     const std::vector<EventCandidate>& candidates,
                                                     int currentTimeUtc) const = 0;
};

/// Starts every candidate at once.
struct DefaultEventGroupDef : EventGroupDef {
    std::vector<Ref<IEventData>> SpawnEvents(const std::vector<Ref<IEventData>>& activeEvents,
                                             const std::vector<EventCandidate>& candidates,
                                             int currentTimeUtc) const override;
};

/// Runs one event at a time: the first candidate, once none of the group runs.
struct QueueEventGroupDef : EventGroupDef {
    std::vector<Ref<IEventData>> SpawnEvents(const std::vector<Ref<IEventData>>& activeEvents,
                                             const std::vector<EventCandidate>& candidates,
                                             int currentTimeUtc) const override;
};

/// The catalogue of timed events, Defs/Events.json.
struct EventsDef : virtual Object {
    /// The first record with this id, or none.
    Ref<EventRecordDef> GetRecord(std::string_view id) const;

    OrderedMap<std::string, Ref<EventGroupDef>> Groups;
    /// Earlier records are the earlier candidates of their group.
    std::vector<Ref<EventRecordDef>> Records;
};

} // namespace TansyBrook
