#pragma once

#include "runtime/types/container.h"
#include "runtime/values/math.h"

namespace TansyBrook {

/// Binds the appliers of the kinds in picture_rewards.h.
void InstallPictureRewards(Container& container);

} // namespace TansyBrook
