#pragma once

#include "runtime/types/container.h"

namespace TansyBrook {

/// The roulettes, the fortune wheel of the start window, and the painting-buff reward.
void InstallRoulettes(Container& container);

} // namespace TansyBrook
