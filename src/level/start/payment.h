#pragma once

#include "model/resources/resource_type.h"
#include "runtime/container.h"
#include "runtime/task.h"

namespace TansyBrook {

/// Flies gold or gameplay energy from the bar to the tween target `button`, and then spends it. False, with nothing
/// spent, when the player has too little.
Task<bool> PayAtButton(Ref<Container> container, ResourceType type, int price, std::string button, std::string reason);

} // namespace TansyBrook
