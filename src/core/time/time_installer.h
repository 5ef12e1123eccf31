#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Binds the game clock, the pause of game time, and network time from the configured endpoints.
void InstallTime(Container& container);

} // namespace TansyBrook
