/*
 * Describes the lock screen, which adds no properties or commands.
 */
#include "notices/lock_screen.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LockScreen, Window) {}

} // namespace TansyBrook
