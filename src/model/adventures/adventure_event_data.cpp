// What an adventure event does once it runs: it is made, restored and continued here, beside its data.
#include "model/adventures/adventure_event_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureEventData, EventDataBase) {}

AdventureEventData::AdventureEventData(int endTime, Ref<EventRecordDef> recordDef, Ref<AdventureEventDef> eventDef)
    : EventDataBase(std::move(recordDef), endTime), _def(std::move(eventDef)) {}

AdventureEventData::AdventureEventData(const AdventureEventSave& save, Ref<EventRecordDef> recordDef,
                                       Ref<AdventureEventDef> eventDef)
    : AdventureEventData(save.EndTime, std::move(recordDef), std::move(eventDef)) {
    // A delegating constructor takes no other initialisers, so the saved flag replaces the default
    // true here.
    _canBeContinued = save.CanBeContinued;
}

// Appends to the list, which the caller must have set up already; an event that went on past its
// time is written with EndTime -1.
void AdventureEventData::Save(EventsSave& save) const {
    save.AdventureEvents->push_back(
        {.DefId = RecordDef()->Id, .EndTime = EndTime(), .CanBeContinued = _canBeContinued});
}

Ref<IEventData> AdventureEventDef::CreateEvent(int currentTime, const Ref<EventRecordDef>& recordDef,
                                               ScheduleResult schedule) const {
    // The event holds a Ref to a non-const definition, while this method is const, hence the cast.
    return New<AdventureEventData>(schedule.EndTimeFrom(currentTime), recordDef,
                                   Ref(const_cast<AdventureEventDef*>(this)));
}

Ref<IEventData> AdventureEventDef::RestoreEvent(const Ref<EventRecordDef>& recordDef,
                                                const AdventureEventSave& save) const {
    return New<AdventureEventData>(save, recordDef, Ref(const_cast<AdventureEventDef*>(this)));
}

void AdventureEventDef::TryCompleteEvent(const Ref<IEventData>&, CompleteEventCallback onComplete,
                                         CompleteEventFailCallback) const {
    // Completion is reported before the method returns, with null, and the fail callback is never
    // called.
    onComplete(nullptr);
}

bool AdventureEventDef::CanBeContinued(int, const Ref<IEventData>& eventData) const {
    // An event of another kind fails the cast and cannot be continued.
    const auto adventure = eventData.As<AdventureEventData>();
    return adventure && adventure->CanBeContinued();
}

void AdventureEventDef::Continue(int, const Ref<IEventData>& eventData) const {
    // -1 is the value IsDurationExpired tests for: an end time of 1000 becomes -1, and the event
    // still counts as expired after a save and restore. _canBeContinued is left as it was.
    if (const auto adventure = eventData.As<AdventureEventData>())
        adventure->SetEndTime(-1);
}

} // namespace TansyBrook
