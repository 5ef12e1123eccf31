#include "model/player/in_apps_data.h"

#include <algorithm>

#include "runtime/describe.h"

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

} // namespace TansyBrook
