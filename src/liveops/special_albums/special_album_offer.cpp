/*
 * Lets a chain album outlive its time by way of one shared mark: Continue writes -1 as the offer's
 * end time, and ShouldForceShowPopup reads it back. Both must keep to the same value, or the
 * last-chance face never appears.
 */
#include "liveops/special_albums/special_album_offer.h"

#include "model/liveops/offer_event_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SpecialAlbumOfferEventDef, OfferEventDef) {
    FIELD(WindowPage);
    FIELD(DescriptionKey);
}

DESCRIBE(ChainAlbumOfferEventDef, SpecialAlbumOfferEventDef) {}

bool ChainAlbumOfferEventDef::CanBeContinued(int, const Ref<IEventData>&) const {
    return true;
}

void ChainAlbumOfferEventDef::Continue(int, const Ref<IEventData>& eventData) const {
    if (const Ref<OfferEventData> offer = eventData.As<OfferEventData>())
        offer->SetEndTime(-1);
}

bool ChainAlbumOfferEventDef::ShouldForceShowPopup(int, const Ref<IEventData>& eventData) const {
    return eventData->EndTime() == -1;
}

} // namespace TansyBrook
