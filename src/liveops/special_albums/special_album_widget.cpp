/*
 * Keeps the widget in step with the running events and opens the album's window on a tap. Both
 * paths look the offer up afresh through FindOffer, so no reference to an ended event is kept
 * between them.
 */
#include "liveops/special_albums/special_album_widget.h"

#include <algorithm>

#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "defs/records/widgets_def.h"
#include "liveops/offers/offer_windows.h"
#include "liveops/special_albums/special_album_offer.h"
#include "model/liveops/events_data.h"
#include "model/liveops/offer_event_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SpecialAlbumEventWidget, EventWidgetBase) {}

Ref<OfferEventData> SpecialAlbumEventWidget::FindOffer() const {
    for (const Ref<IEventData>& event : *_eventsData->Events) {
        const Ref<OfferEventData> offer = event.As<OfferEventData>();
        // The first running album with this widget's id wins.
        if (offer && offer->Def().Is<SpecialAlbumOfferEventDef>() && offer->Def()->WidgetId == Def->WidgetId)
            return offer;
    }
    return nullptr;
}

void SpecialAlbumEventWidget::OnAnyEventsChange() {
    const Ref<OfferEventData> offer = FindOffer();
    IsEnabledProperty->SetValue(offer != nullptr);
    // -1 stands for no offer here, but a continued chain album carries it too, so only
    // IsEnabledProperty tells them apart.
    EndTimeProperty->SetValue(offer ? offer->EndTime() : -1);
}

void SpecialAlbumEventWidget::OnClickEvent() {
    const Ref<OfferEventData> offer = FindOffer();
    if (!offer)
        return;
    const std::vector<std::string>& completed = _eventsData->CompletedEvents;
    if (std::ranges::find(completed, offer->RecordDef()->Id) != completed.end())
        return;
    // Counted before the window opens, so the display stands even if opening fails.
    offer->IncrementDisplaysCounter(_timeProvider->GetUtcTime());
    OpenWindow(offer);
}

Task<> SpecialAlbumEventWidget::OpenWindow(Ref<OfferEventData> offer) {
    // OnClickEvent does not await this task, so failures are logged here.
    try {
        co_await OfferEventWindowsHelper::ShowOfferWindow(offer, false, OpenedFrom, _container.Get());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
