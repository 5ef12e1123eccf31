// The offers that sell one picture set of the Mall's pictures store for a while: the special album, and the chain
// album that outlasts its time until it is bought or the player lets it go.
#pragma once

#include <string>

#include "defs/liveops/offer_event_def.h"

namespace TansyBrook {

/// Sells the collection-set offer of the Mall's pictures store whose product is `ProductId`; the product may also give
/// an item for a room's slot. Its window is the Mall opened on that offer alone.
struct SpecialAlbumOfferEventDef : OfferEventDef {
    /// The template of the offer's page inside the window.
    std::string WindowPage;
    /// The key of the page's description.
    std::string DescriptionKey;
};

/// A special album that goes on without an end once its time runs out. From then on it opens by itself at every round
/// of the pop-ups, with its last-chance face, and ends only when bought or when the player confirms letting it go.
struct ChainAlbumOfferEventDef : SpecialAlbumOfferEventDef, IContinuableEventDef, IForcedPopupEventDef {
    bool CanBeContinued(int currentTime, const Ref<IEventData>& eventData) const override;
    /// Marks a running offer with an end time of -1; anything else is left alone.
    void Continue(int currentTime, const Ref<IEventData>& eventData) const override;
    /// Once its time ran out and it went on.
    bool ShouldForceShowPopup(int currentTime, const Ref<IEventData>& eventData) const override;
};

} // namespace TansyBrook
