#pragma once

#include "defs/records/resource_type.h"
#include "runtime/tasks/task.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// Whether the player has this much gold or gameplay energy. If not, its shop opens.
bool CanPayOrOfferShop(const Ref<Container>& container, ResourceType type, int price);
/// Flies the price from the bar to the tween target `button`, unless the resource is infinite. It spends nothing.
/// Without the bar or the button nothing flies; a flight that fails on the way is only logged: either way the purchase
/// stands.
Task<> FlyToButton(Ref<Container> container, ResourceType type, int price, std::string button);
/// Both of these, and then the spending. False when the player has too little.
Task<bool> PayAtButton(Ref<Container> container, ResourceType type, int price, std::string button, std::string reason);

} // namespace TansyBrook
