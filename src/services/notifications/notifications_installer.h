#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The device's tray, the channels, the push service and the scheduler.
void InstallPushServices(Container& container);

} // namespace TansyBrook
