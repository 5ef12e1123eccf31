#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// What every feature leans on: the log, the command bus, the clocks, the events and the service locator.
void InstallCore(Container& container);

} // namespace TansyBrook
