/*
 * Declares the one call that registers analytics in a container.
 */
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

void InstallAnalytics(Container& container);

} // namespace TansyBrook
