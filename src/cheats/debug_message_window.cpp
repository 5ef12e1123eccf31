/*
 * Describes the message property and the OK command of a plain message window.
 */
#include "cheats/debug_message_window.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DebugMessageWindow, Window) {
    PROPERTY(MessageProperty);
    COMMAND(OnOkButtonClick);
}

} // namespace TansyBrook
