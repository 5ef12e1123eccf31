#include "level/start/payment.h"

#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "level/gameplay_energy/gameplay_energy_shop.h"
#include "main_screen/resource_bar_component.h"
#include "model/resources/resources_data.h"
#include "ui/flow/resource_flow_operation.h"

namespace TansyBrook {

bool CanPayOrOfferShop(const Ref<Container>& container, ResourceType type, int price) {
    if (container->Resolve<ResourcesData>()->Get(type)->HasEnough(price))
        return true;
    // TODO(monetisation/in_apps): short of gold, run ShowNotEnoughCoinsDialogCommand for "ChangePicture".
    if (type == ResourceType::GameplayEnergy)
        container->Resolve<CommandExecutor>()->Execute<PurchaseGameplayEnergyCommand>(
            ResourceBarComponent::ReferralSource(*container));
    return false;
}

Task<> FlyToButton(Ref<Container> container, ResourceType type, int price, std::string button) {
    const Ref<ResourceData> resource = container->Resolve<ResourcesData>()->Get(type);
    if (resource->IsInfinite())
        co_return;
    const auto flight = container->Create<ResourceFlowOperation>();
    flight->Initialize()
        .SetDefaultDuration()
        .SetEffectKey(ResourceUtils::GetDefaultFlowEffectKey(type))
        .SetSource(type == ResourceType::Gold ? TweenTargets::GoldIcon : TweenTargets::EnergyIcon)
        .SetTarget(button)
        .SetResources(resource->DisplayAmountProperty, nullptr, price);
    try {
        co_await flight->RunAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<bool> PayAtButton(Ref<Container> container, ResourceType type, int price, std::string button, std::string reason) {
    if (!CanPayOrOfferShop(container, type, price))
        co_return false;
    co_await FlyToButton(container, type, price, button);
    container->Resolve<ResourcesData>()->Get(type)->Spend(price, {reason, button});
    co_return true;
}

} // namespace TansyBrook
