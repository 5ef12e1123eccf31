/*
 * Binds a main screen widget to one running offer and mirrors that offer's end time. A change of
 * events searches the list again and passes the result, possibly null, to Follow, which moves the
 * subscription and refreshes the properties. The offer is held weakly, so the handlers take a
 * strong reference and check it first.
 */
#include "liveops/story_books/story_book_widget.h"

#include <algorithm>

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/records/widgets_def.h"
#include "liveops/offers/offer_windows.h"
#include "model/liveops/offer_event_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(StoryBookWidget, EventWidgetBase) {
    PROPERTY(ShowTimerProperty);
}

void StoryBookWidget::OnAnyEventsChange() {
    Ref<OfferEventData> found;
    for (const Ref<IEventData>& event : *_eventsData->Events) {
        const Ref<OfferEventData> offer = event.As<OfferEventData>();
        // Matches by widget id, not by the kind of offer.
        if (offer && offer->Def()->WidgetId == Def->WidgetId) {
            found = offer;
            break;
        }
    }
    Follow(found);
}

void StoryBookWidget::Follow(const Ref<OfferEventData>& offer) {
    // The old subscription goes before the new offer is stored, so following the same offer again
    // doesn't subscribe twice.
    if (const Ref<OfferEventData> followed = _offer)
        followed->EndTimeProperty->OnChange.UnsubscribeAll(this);
    _offer = offer;
    IsEnabledProperty->SetValue(offer != nullptr);
    if (!offer) {
        EndTimeProperty->SetValue(-1);
        ShowTimerProperty->SetValue(false);
        return;
    }
    offer->EndTimeProperty->OnChange.Subscribe(this, &StoryBookWidget::OnEndTimeChanged);
    OnEndTimeChanged();
}

void StoryBookWidget::OnEndTimeChanged() {
    const Ref<OfferEventData> offer = _offer;
    if (!offer)
        return;
    EndTimeProperty->SetValue(offer->EndTime());
    // An end time of 0 or less means no countdown, though the widget stays enabled.
    ShowTimerProperty->SetValue(offer->EndTime() > 0);
}

void StoryBookWidget::OnClickEvent() {
    const Ref<OfferEventData> offer = _offer;
    if (!offer ||
        std::ranges::find(_eventsData->CompletedEvents, offer->RecordDef()->Id) != _eventsData->CompletedEvents.end())
        return;
    offer->IncrementDisplaysCounter(_timeProvider->GetUtcTime());
    ShowWindow(offer);
}

Task<> StoryBookWidget::ShowWindow(Ref<OfferEventData> offer) {
    try {
        co_await OfferEventWindowsHelper::ShowOfferWindow(offer, false, "Widget", _container.Get());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void StoryBookWidget::Dispose() {
    // Drops the subscription to the offer, which may outlive the widget.
    Follow(nullptr);
    EventWidgetBase::Dispose();
}

} // namespace TansyBrook
