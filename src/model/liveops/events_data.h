#pragma once

#include <optional>
#include <string>
#include <vector>

#include "binding/collection.h"
#include "binding/property.h"
#include "defs/liveops/events_def.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct EventsSave;

/// A running timed event. Windows and widgets bind to it.
class IEventData : public virtual IContext {
public:
    /// UTC Unix seconds. Above 0 a deadline; 0 no end; -1 the time ran out and the event went on; other negative
    /// values, from a schedule without an end, no end either.
    virtual int EndTime() const = 0;
    /// Asks the next update to expire the event. It is not saved.
    virtual bool NeedToRemove() const = 0;
    virtual void SetNeedToRemove(bool needToRemove) = 0;
    virtual const Ref<EventRecordDef>& RecordDef() const = 0;
    /// Appends the event's record to the part of the save that holds its kind.
    virtual void Save(EventsSave& save) const = 0;
    /// The event no longer ends by time.
    virtual void ResetEndTime() = 0;

    /// Whether the event's pop-up may show on that screen; no screen, or a record without placements, allows it.
    bool CheckPlacement(const std::optional<std::string>& neededPlacement) const;
};

/// What every kind of running event keeps: its record, its end time and the removal request.
class EventDataBase : public Context, public virtual IEventData {
public:
    EventDataBase(Ref<EventRecordDef> recordDef, int endTime);

    int EndTime() const override { return EndTimeProperty->GetValue(); }
    void SetEndTime(int endTime) { EndTimeProperty->SetValue(endTime); }
    bool NeedToRemove() const override { return _needToRemove; }
    void SetNeedToRemove(bool needToRemove) override { _needToRemove = needToRemove; }
    const Ref<EventRecordDef>& RecordDef() const override { return _recordDef; }
    void ResetEndTime() override { SetEndTime(0); }

    const Ref<Property<int>> EndTimeProperty = New<Property<int>>();

private:
    Ref<EventRecordDef> _recordDef;
    bool _needToRemove = false;
};

/// A running adventure event; the adventures' own kind implements it.
class IAdventureEventData : public virtual IEventData {};

struct OfferEventSave {
    std::string DefId;
    /// How many times the offer has been shown.
    int PopupCounter = 0;
    int EndTime = 0;
    /// UTC Unix seconds of the last showing; 0 for never.
    int LastPopupTimestampUtc = 0;
};

struct AdventureEventSave {
    std::string DefId;
    int EndTime = 0;
    bool CanBeContinued = false;
};

struct EventTime {
    std::optional<std::string> Id;
    int Time = 0;
};

/// An absent array keeps what the player's model has.
struct EventsSave {
    std::optional<std::vector<OfferEventSave>> OfferEvents;
    std::optional<std::vector<AdventureEventSave>> AdventureEvents;
    std::optional<std::vector<std::string>> CompletedEvents;
    std::optional<std::vector<std::string>> ExpiredEvents;
    std::optional<std::vector<EventTime>> CompleteTime;
    std::optional<std::vector<EventTime>> ExpireTime;
};

/// The running timed events and the history of those that were completed or expired. Only the events controller
/// changes them once they are restored.
class EventsData final : public Context {
public:
    const Ref<EventsDef>& Def() const;
    EventsSave Save() const;
    /// Drops a saved event whose record is gone, with an error in the log. Starts no timer.
    void Restore(const EventsSave& save);

    /// Whether a running event's record is of the kind `T`.
    template <class T>
    bool IsActiveEventDef() const {
        return Events->Exists([](const Ref<IEventData>& event) { return event->RecordDef()->Event.template Is<T>(); });
    }
    /// The first running adventure event, or none.
    Ref<IAdventureEventData> FindAdventureData() const;
    /// The running event of a record, or none.
    Ref<IEventData> FindEvent(std::string_view id) const;

    /// In the order they started or were restored.
    const Ref<Collection<IEventData>> Events = New<Collection<IEventData>>();
    /// One entry a completion, so an id may repeat.
    std::vector<std::string> CompletedEvents;
    /// One entry an expiry, so an id may repeat.
    std::vector<std::string> ExpiredEvents;
    /// The last completion of each id, in UTC Unix seconds.
    OrderedMap<std::string, int> CompleteTime;
    /// The last expiry of each id, in UTC Unix seconds.
    OrderedMap<std::string, int> ExpireTime;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
