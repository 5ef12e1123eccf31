/*
 * Declares the one call that registers the tracking services in a container.
 */
#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

void InstallTracking(Container& container);

} // namespace TansyBrook
