#include "rooms/selector/slot_preview_window.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SlotPreviewWindow, Window) {
    COMMAND(OnClose);
}

} // namespace TansyBrook
