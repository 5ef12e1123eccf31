#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// Binds the player model with its parts, their controllers and the appliers of its own reward kinds.
void InstallModel(Container& container);

} // namespace TansyBrook
