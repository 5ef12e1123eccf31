// What an offer event does once it runs: it is made, restored and bought here, beside the store it buys from.
#include "defs/liveops/offer_event_def.h"

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "model/liveops/offer_event_data.h"
#include "monetisation/in_apps/in_apps_controller.h"

namespace TansyBrook {

namespace {

Task<> Purchase(std::string productId, std::string offerId, CompleteEventCallback onComplete,
                CompleteEventFailCallback onFail) {
    PurchaseResult result;
    try {
        result = co_await ServiceLocatorHack::Resolve<InAppsController>()->PurchaseAsync(productId, offerId);
    } catch (const std::exception& error) {
        // Unanswered, the window would wait for ever and the events controller would go on taking every purchase for
        // this one's.
        Log::Exception(error);
        onFail(CompleteEventFailReason::Unknown);
        co_return;
    }
    if (result.IsSucceeded)
        onComplete(nullptr);
    else
        onFail(result.FailReason == FailReasonType::NoInternet ? CompleteEventFailReason::NoInternet
                                                               : CompleteEventFailReason::Unknown);
}

} // namespace

Ref<IEventData> OfferEventDef::CreateEvent(int currentTime, const Ref<EventRecordDef>& recordDef,
                                           ScheduleResult schedule) const {
    return New<OfferEventData>(schedule.EndTimeFrom(currentTime), recordDef, Ref(const_cast<OfferEventDef*>(this)));
}

Ref<IEventData> OfferEventDef::RestoreEvent(const Ref<EventRecordDef>& recordDef, const OfferEventSave& save) const {
    return New<OfferEventData>(save, recordDef, Ref(const_cast<OfferEventDef*>(this)));
}

void OfferEventDef::TryCompleteEvent(const Ref<IEventData>& eventData, CompleteEventCallback onComplete,
                                     CompleteEventFailCallback onFail) const {
    Purchase(ProductId, eventData->RecordDef()->Id, std::move(onComplete), std::move(onFail));
}

} // namespace TansyBrook
