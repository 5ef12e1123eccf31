#include "level/start/payment.h"

#include "core/scene/tween_targets.h"
#include "model/resources/resources_data.h"
#include "ui/flow/resource_flow_operation.h"

namespace TansyBrook {

Task<bool> PayAtButton(Ref<Container> container, ResourceType type, int price, std::string button, std::string reason) {
    const Ref<ResourceData> resource = container->Resolve<ResourcesData>()->Get(type);
    // TODO(features): short of energy, run PurchaseGameplayEnergyCommand with the resource bar's referral source.
    // TODO(monetisation): short of gold, run ShowNotEnoughCoinsDialogCommand for "ChangePicture".
    if (!resource->HasEnough(price))
        co_return false;
    if (resource->IsFinite()) {
        const bool isGold = type == ResourceType::Gold;
        const auto flight = container->Create<ResourceFlowOperation>();
        flight->Initialize()
            .SetDefaultDuration()
            .SetEffectKey(isGold ? "ResourceEffects/Coin" : "ResourceEffects/GameplayEnergy")
            .SetSource(isGold ? TweenTargets::GoldIcon : TweenTargets::EnergyIcon)
            .SetTarget(button)
            .SetResources(resource->DisplayAmountProperty, nullptr, price);
        co_await flight->RunAsync();
    }
    resource->Spend(price, {reason, button});
    co_return true;
}

} // namespace TansyBrook
