#pragma once

#include "runtime/object.h"

namespace TansyBrook {

/// Binds GameDef and its source, the remote configuration with the back end under it, and the A/B tests.
void InstallDefs(Container& container);

} // namespace TansyBrook
