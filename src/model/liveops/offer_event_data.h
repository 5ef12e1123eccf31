#pragma once

#include "defs/liveops/offer_event_def.h"
#include "model/liveops/events_data.h"
#include "runtime/values/date_time.h"

namespace TansyBrook {

/// A running offer, and what its window and widgets bind to. It counts its showings, and tells when it is due to open
/// by itself.
class OfferEventData final : public EventDataBase {
public:
    OfferEventData(int endTime, Ref<EventRecordDef> recordDef, Ref<OfferEventDef> eventDef);
    OfferEventData(const OfferEventSave& save, Ref<EventRecordDef> recordDef, Ref<OfferEventDef> eventDef);

    int PopupCounter() const { return PopupCounterProperty->GetValue(); }
    void SetPopupCounter(int counter) { PopupCounterProperty->SetValue(counter); }
    /// The time ran out and the offer went on.
    bool IsDurationExpired() const { return EndTime() == -1; }
    /// UTC Unix seconds of the last showing; 0 for never.
    int LastPopupTimestampUtc() const { return _lastPopupTimestampUtc; }
    int PopupMaxCount() const { return _popupMaxCount; }
    const Ref<OfferEventDef>& Def() const { return _def; }

    /// Whether the offer is due to open by itself at `currentUtcTime`.
    bool NeedToShowPopup(int currentUtcTime) const;
    /// Every place that shows the offer counts the showing here.
    void IncrementDisplaysCounter(int currentUtcTime);
    /// The length of the calendar window that the record's date restrictions set; zero unless it has both ends.
    TimeSpan GetDuration() const;

    void Save(EventsSave& save) const override;

    const Ref<Property<int>> PopupCounterProperty = New<Property<int>>();

private:
    Ref<OfferEventDef> _def;
    int _lastPopupTimestampUtc = 0;
    int _popupMaxCount = 0;
};

} // namespace TansyBrook
