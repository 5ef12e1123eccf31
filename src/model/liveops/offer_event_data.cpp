/*
 * Implements a running offer: it decides from its restriction, its count of showings and the time
 * of the last one whether to open by itself. The check changes nothing; the count and the time
 * move together in IncrementDisplaysCounter, and both go into the save along with the end time.
 */
#include "model/liveops/offer_event_data.h"

#include "model/player/time_restrictions.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(OfferEventData, EventDataBase) {
    PROPERTY(PopupCounterProperty);
}

OfferEventData::OfferEventData(int endTime, Ref<EventRecordDef> recordDef, Ref<OfferEventDef> eventDef)
    : EventDataBase(std::move(recordDef), endTime), _def(std::move(eventDef)), _popupMaxCount(_def->PopupMaxCount) {}

// Delegates to the constructor for a fresh offer, then puts the saved progress on top. The showing
// limit is taken from the definition and not from the save, so a changed definition applies to
// offers already running.
OfferEventData::OfferEventData(const OfferEventSave& save, Ref<EventRecordDef> recordDef, Ref<OfferEventDef> eventDef)
    : OfferEventData(save.EndTime, std::move(recordDef), std::move(eventDef)) {
    SetPopupCounter(save.PopupCounter);
    _lastPopupTimestampUtc = save.LastPopupTimestampUtc;
}

bool OfferEventData::NeedToShowPopup(int currentUtcTime) const {
    if (!RestrictionDefUtils::IsPasses(_def->Restriction))
        return false;
    const int counter = PopupCounter();
    // The first showing is never stopped by the limit, so a limit of 0 acts like 1. A limit of 3
    // passes counts 0 to 2 and stops at 3.
    if (counter >= 1 && counter >= _popupMaxCount)
        return false;
    const int minimalDelay = _def->MinimalDelaySeconds.Get();
    // A delay below 1 turns this check off. With a delay of 60 and a last showing at 1000, 1059 is
    // refused and 1060 passes.
    if (minimalDelay >= 1 && int64_t{currentUtcTime} - _lastPopupTimestampUtc < minimalDelay)
        return false;
    // A period below 1 is outside the definitions; it is read as 1 rather than divided by.
    return counter % std::max(_def->PopupPeriod, 1) == 0;
}

void OfferEventData::IncrementDisplaysCounter(int currentUtcTime) {
    _lastPopupTimestampUtc = currentUtcTime;
    SetPopupCounter(PopupCounter() + 1);
}

TimeSpan OfferEventData::GetDuration() const {
    Ref<DateTimeGreaterOrEqualToRestrictionDef> start;
    Ref<DateTimeLessOrEqualToRestrictionDef> end;
    // If several restrictions of the same kind are listed, the last one sets that end of the
    // window.
    for (const Ref<RestrictionDef>& restriction : RecordDef()->Restriction) {
        if (const auto from = restriction.As<DateTimeGreaterOrEqualToRestrictionDef>())
            start = from;
        else if (const auto to = restriction.As<DateTimeLessOrEqualToRestrictionDef>())
            end = to;
    }
    if (!start || !end)
        return {};
    return end->GetDateTime() - start->GetDateTime();
}

void OfferEventData::Save(EventsSave& save) const {
    // Needs the offers list to be present already; EventsData::Save creates it before it calls the
    // events.
    save.OfferEvents->push_back({.DefId = RecordDef()->Id,
                                 .PopupCounter = PopupCounter(),
                                 .EndTime = EndTime(),
                                 .LastPopupTimestampUtc = _lastPopupTimestampUtc});
}

} // namespace TansyBrook
