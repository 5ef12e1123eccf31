#pragma once

#include <optional>
#include <string>

#include "defs/liveops/events_def.h"
#include "defs/restriction_def.h"
#include "defs/value_def.h"

namespace TansyBrook {

/// An event that sells one store product for a while, and decides when its window opens by itself. Completing it
/// means buying the product.
struct OfferEventDef : EventDef {
    using EventDef::RestoreEvent;

    /// Runs from now to the schedule's time to end.
    Ref<IEventData> CreateEvent(int currentTime, const Ref<EventRecordDef>& recordDef,
                                ScheduleResult schedule) const override;
    Ref<IEventData> RestoreEvent(const Ref<EventRecordDef>& recordDef, const OfferEventSave& save) const override;
    /// Buys the product, with the record's id as the offer's; returns at once. An error on the way is logged and
    /// answered as an unknown failure.
    void TryCompleteEvent(const Ref<IEventData>& eventData, CompleteEventCallback onComplete,
                          CompleteEventFailCallback onFail) const override;
    std::optional<std::string> OfferProductId() const override { return ProductId; }

    /// The id of the product in the definitions.
    std::string ProductId;
    /// A pop-up is due when the number of showings is a multiple of this; at least 1.
    int PopupPeriod = 1;
    /// From this many showings on, the offer no longer opens by itself.
    int PopupMaxCount = 0;
    /// Seconds that must pass between two showings for a pop-up to be due; 0 or less for none.
    IntDef MinimalDelaySeconds;
    /// The template of the offer's window.
    std::string Window;
    /// The key of the window's title.
    std::string TitleKey;
    /// In percent, as the window shows it.
    int Discount = 0;
    /// The id of the widget of the main screen that shows the offer.
    std::string WidgetId;
    /// All must pass for the offer to open by itself. Whether it runs at all is up to its record's.
    RestrictionList Restriction;
};

} // namespace TansyBrook
