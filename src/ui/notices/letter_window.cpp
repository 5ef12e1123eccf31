/*
 * Describes LetterWindow to the runtime as a Window with one property.
 */
#include "ui/notices/letter_window.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE(LetterWindow, Window) {
    PROPERTY(TitleLocalizationKeyProperty);
}

} // namespace TansyBrook
