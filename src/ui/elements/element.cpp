/*
 * Describes the arrow sides and the fields of the highlight settings to the type system.
 */
#include "ui/elements/element.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(ArrowAlignment, Right, Top, Left, Bottom);

DESCRIBE(HighlightSettings) {
    FIELD(ArrowAlignment);
    FIELD(FadeBackground);
    FIELD(ShowArrow);
    FIELD(ShowEffect);
}

} // namespace TansyBrook
