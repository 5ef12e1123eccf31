#include "model/ad_continue/ad_continue_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdContinueDef) {
    FIELD(AdAmountPerIntervals);
    FIELD(AdIntervalSec);
    FIELD(Placement);
    FIELD(Restrictions);
}

DESCRIBE(AdContinueSave) {
    FIELD(AdWatchedTime);
}

DESCRIBE(AdContinueData, Context) {
    PROPERTY(IsAvailableProperty);
}

} // namespace TansyBrook
