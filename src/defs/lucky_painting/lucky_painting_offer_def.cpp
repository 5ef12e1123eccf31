/*
 * Describes the pictures store's offers, with the restrictions they share placed in an abstract
 * base.
 */
#include "defs/lucky_painting/lucky_painting_offer_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PictureStoreBaseOfferDef) {
    ABSTRACT();
    FIELD(Restrictions);
}

DESCRIBE(LuckyPaintingOfferDef, PictureStoreBaseOfferDef) {
    FIELD(Cost);
    FIELD(LuckyPainting);
}

} // namespace TansyBrook
