/*
 * Describes the gold bank: its packs, their stickers and the short list of the collapsed view.
 */
#include "defs/records/shop_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(PackSticker, BestPrice, MostPopular);

DESCRIBE(PackDef) {
    FIELD(Name);
    FIELD(Banner);
    FIELD(ProductId);
    FIELD(Priority);
    FIELD(IsMini);
    FIELD(Sticker);
}

DESCRIBE(ShopDef) {
    FIELD(Packs);
    FIELD(ShortList);
}

} // namespace TansyBrook
