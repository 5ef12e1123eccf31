/*
 * Describes a pack sold for gold or offered through an ad.
 */
#include "defs/records/shop_pack_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ShopPackDef) {
    FIELD(Amount);
    FIELD(AdPlacementId);
    FIELD(Cost);
    FIELD(Restriction);
}

} // namespace TansyBrook
