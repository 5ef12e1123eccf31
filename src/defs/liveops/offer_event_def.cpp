/*
 * Adds the offer's product, pop-up rules and window to the description of `EventDef`, which lists
 * no fields itself.
 */
#include "defs/liveops/offer_event_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(OfferEventDef, EventDef) {
    FIELD(ProductId);
    FIELD(PopupPeriod);
    FIELD(PopupMaxCount);
    FIELD(MinimalDelaySeconds);
    FIELD(Window);
    FIELD(TitleKey);
    FIELD(Discount);
    FIELD(WidgetId);
    FIELD(Restriction);
}

} // namespace TansyBrook
