/*
 * Holds the running events and the history of ended ones, and turns both into a save and back.
 * Saving lets each event append its own entry to the list of its kind; restoring looks up the
 * record of each entry by id and has the record's event definition rebuild the running event.
 * Running events are one ordered list, which the lookups by id and by kind scan from the front,
 * while completions and expiries are kept as id lists plus the latest time of each id.
 */
#include "model/liveops/events_data.h"

#include <algorithm>

#include "core/logging/log.h"
#include "defs/game_def.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(OfferEventSave) {
    FIELD(DefId);
    FIELD(PopupCounter);
    FIELD(EndTime);
    FIELD(LastPopupTimestampUtc);
}

DESCRIBE(AdventureEventSave) {
    FIELD(DefId);
    FIELD(EndTime);
    FIELD(CanBeContinued);
}

DESCRIBE(EventTime) {
    FIELD(Id);
    FIELD(Time);
}

DESCRIBE(EventsSave) {
    FIELD(OfferEvents);
    FIELD(AdventureEvents);
    FIELD(CompletedEvents);
    FIELD(ExpiredEvents);
    FIELD(CompleteTime);
    FIELD(ExpireTime);
}

DESCRIBE(EventDataBase, Context) {
    PROPERTY(EndTimeProperty);
}

DESCRIBE(EventsData, Context) {}

bool IEventData::CheckPlacement(const std::optional<std::string>& neededPlacement) const {
    const auto& placements = RecordDef()->Placements;
    // Either side being absent means no limit. A list that is present but empty is different: it
    // matches no screen, so a named placement is refused.
    if (!placements || !neededPlacement)
        return true;
    return std::ranges::any_of(
        *placements, [&](const std::string& placement) { return EqualsIgnoreCase(placement, *neededPlacement); });
}

EventDataBase::EventDataBase(Ref<EventRecordDef> recordDef, int endTime) : _recordDef(std::move(recordDef)) {
    EndTimeProperty->SetValue(endTime);
}

namespace {

std::vector<EventTime> SavedTimes(const OrderedMap<std::string, int>& times) {
    std::vector<EventTime> saved;
    for (const auto& [id, time] : times)
        saved.push_back({id, time});
    return saved;
}

/// A later entry of the same id wins; an entry without one is skipped.
void RestoreTimes(OrderedMap<std::string, int>& times, const std::optional<std::vector<EventTime>>& saved) {
    if (!saved)
        return;
    // A list that is present replaces the old times entirely, even when it is empty; only an
    // absent one leaves them alone.
    times = {};
    for (const EventTime& entry : *saved) {
        if (entry.Id)
            times.Set(*entry.Id, entry.Time);
    }
}

template <class Record>
void RestoreEvents(const EventsDef& def, const std::optional<std::vector<Record>>& saved,
                   Collection<IEventData>& events) {
    if (!saved)
        return;
    for (const Record& entry : *saved) {
        const Ref<EventRecordDef> record = def.GetRecord(entry.DefId);
        // One unknown id costs only its own entry; the rest of the list is still restored.
        if (!record) {
            Log::Error("Cant find event with id = " + entry.DefId);
            continue;
        }
        events.Add(record->Event->RestoreEvent(record, entry));
    }
}

} // namespace

const Ref<EventsDef>& EventsData::Def() const {
    return _gameDef->Events;
}

EventsSave EventsData::Save() const {
    // Both event lists start present but empty, because the events append to them without
    // checking. Since every array is present, restoring this save replaces the histories instead
    // of keeping the old ones.
    EventsSave save{.OfferEvents = std::vector<OfferEventSave>(),
                    .AdventureEvents = std::vector<AdventureEventSave>(),
                    .CompletedEvents = CompletedEvents,
                    .ExpiredEvents = ExpiredEvents,
                    .CompleteTime = SavedTimes(CompleteTime),
                    .ExpireTime = SavedTimes(ExpireTime)};
    for (const Ref<IEventData>& event : *Events)
        event->Save(save);
    return save;
}

void EventsData::Restore(const EventsSave& save) {
    Events->Clear();
    // Offers come back ahead of adventures, whatever order they started in: a saved run of
    // adventure A, offer B, offer C is restored as B, C, A. The order within one kind is kept.
    RestoreEvents(*Def(), save.OfferEvents, *Events);
    RestoreEvents(*Def(), save.AdventureEvents, *Events);
    if (save.CompletedEvents)
        CompletedEvents = *save.CompletedEvents;
    if (save.ExpiredEvents)
        ExpiredEvents = *save.ExpiredEvents;
    RestoreTimes(CompleteTime, save.CompleteTime);
    RestoreTimes(ExpireTime, save.ExpireTime);
}

Ref<IAdventureEventData> EventsData::FindAdventureData() const {
    for (const Ref<IEventData>& event : *Events) {
        if (const auto adventure = event.As<IAdventureEventData>())
            return adventure;
    }
    return nullptr;
}

Ref<IEventData> EventsData::FindEvent(std::string_view id) const {
    // The id compared is that of the record, the same one that the save stores as DefId, and the
    // match is case-sensitive.
    return Events->Find([id](const Ref<IEventData>& event) { return event->RecordDef()->Id == id; });
}

} // namespace TansyBrook
