/*
 * Describes the platforms by name for the runtime's type descriptions.
 */
#include "core/utils/platform_utils.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(Platform, Ios, Android, Amazon);

} // namespace TansyBrook
