#pragma once

#include "runtime/container.h"
#include "runtime/task.h"

namespace TansyBrook {

/// Flies gameplay energy from the bar to the tween target `button`, and then spends it. False, with nothing spent, when
/// the player has too little.
Task<bool> PayGameplayEnergy(Ref<Container> container, int price, std::string button, std::string reason);

} // namespace TansyBrook
