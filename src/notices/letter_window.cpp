/*
 * Describes the letter window's title key as a property for binding.
 */
#include "notices/letter_window.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LetterWindow, Window) {
    PROPERTY(TitleLocalizationKeyProperty);
}

} // namespace TansyBrook
