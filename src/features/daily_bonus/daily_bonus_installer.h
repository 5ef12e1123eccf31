#pragma once

#include "runtime/types/container.h"

namespace TansyBrook {

/// The daily bonus's controller; its data is a part of the player's model.
void InstallDailyBonus(Container& container);

} // namespace TansyBrook
