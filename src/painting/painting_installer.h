#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Binds what paints a picture: the gameplay controller, the mechanics and the factories of the painting screen.
void InstallPainting(Container& container);

} // namespace TansyBrook
