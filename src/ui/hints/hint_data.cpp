/*
 * Registers the common base of hints, adding no described members.
 */
#include "ui/hints/hint_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(HintData, Context) {}

} // namespace TansyBrook
