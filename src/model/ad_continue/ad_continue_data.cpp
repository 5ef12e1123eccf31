/*
 * Describes the watch times as a saved field and the availability as a property.
 */
#include "model/ad_continue/ad_continue_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdContinueSave) {
    FIELD(AdWatchedTime);
}

DESCRIBE(AdContinueData, Context) {
    PROPERTY(IsAvailableProperty);
}

} // namespace TansyBrook
