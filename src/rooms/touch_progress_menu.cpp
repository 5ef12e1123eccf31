/*
 * Describes the progress window together with its ProgressProperty.
 */
#include "rooms/touch_progress_menu.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(TouchProgressMenu, Window) {
    PROPERTY(ProgressProperty);
}

} // namespace TansyBrook
