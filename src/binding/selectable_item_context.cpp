/*
 * Publishes the selection flag and the click command to templates by name.
 */
#include "binding/selectable_item_context.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(SelectableItemContext, Context) {
    PROPERTY(IsSelectedProperty);
    COMMAND(OnClick);
}

} // namespace TansyBrook
