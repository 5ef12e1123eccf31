#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Binds GameDef and its source, the remote configuration with the back end under it, and the A/B tests.
void InstallDefs(Container& container);

} // namespace TansyBrook
