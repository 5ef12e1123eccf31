#include "ui/hints/hint_data.h"

#include "runtime/describe.h"

namespace TansyBrook {

DESCRIBE(HintData, Context) {}

} // namespace TansyBrook
