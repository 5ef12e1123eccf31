#pragma once

#include "runtime/container.h"
#include "runtime/math.h"

namespace TansyBrook {

/// Binds the appliers of the kinds in picture_rewards.h.
void InstallPictureRewards(Container& container);

} // namespace TansyBrook
