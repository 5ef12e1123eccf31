/*
 * Describes the purchase records and answers whether a product is among them.
 */
#include "model/player/in_apps_data.h"

#include <algorithm>

#include "defs/records/in_apps_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(PurchaseInfo) {
    FIELD(ProductId);
    FIELD(Time);
    FIELD(TransactionId);
}

DESCRIBE(InAppsSave) {
    FIELD(Purchases);
}

DESCRIBE(InAppsData, Context) {}

// Records are matched by the default platform's SKU, so ProductId must hold that form; an empty
// list gives false.
bool InAppsData::IsProductPurchased(const ProductDef& product) const {
    return std::ranges::find(Purchases, product.GetDefaultPlatformSku(), &PurchaseInfo::ProductId) != Purchases.end();
}

} // namespace TansyBrook
