#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Binds the services of every feature in the root container, and makes the eager ones.
void InstallGame(Container& container);

} // namespace TansyBrook
