/*
 * Exposes the dynamite tool to the window's template as one bound property.
 */
#include "adventures/screen/dynamite_tool_screen.h"

#include "adventures/dynamite/dynamite_tool.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(DynamiteToolScreen, Window) {
    PROPERTY(DynamiteTool);
}

} // namespace TansyBrook
