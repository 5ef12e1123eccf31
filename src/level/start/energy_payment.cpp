/*
 * Pays a price in gameplay energy: check the balance, fly the icon to the button, then spend. The
 * shown resource bar amount goes to the flight, while the real balance changes only after it.
 */
#include "level/start/energy_payment.h"

#include "core/scene/tween_targets.h"
#include "model/resources/resources_data.h"
#include "ui/flow/resource_flow_operation.h"

namespace TansyBrook {

Task<bool> PayGameplayEnergy(Ref<Container> container, int price, std::string button, std::string reason) {
    const Ref<ResourceData> energy = container->Resolve<ResourcesData>()->GameplayEnergy();
    // TODO(features): with too little, run PurchaseGameplayEnergyCommand with the resource bar's referral source.
    if (!energy->HasEnough(price))
        co_return false;
    // Infinite energy skips the flight but still goes through Spend below.
    if (energy->IsFinite()) {
        const auto flight = container->Create<ResourceFlowOperation>();
        flight->Initialize(nullptr)
            .SetDuration(0.2f)
            .SetEffectKey("ResourceEffects/GameplayEnergy")
            .SetSource(std::string(TweenTargets::EnergyIcon))
            .SetTarget(button)
            .SetResources(energy->DisplayAmountProperty, nullptr, price);
        // An exception from the flight leaves the coroutine here, before anything is spent.
        co_await flight->RunAsync();
    }
    energy->Spend(price, {reason, button});
    co_return true;
}

} // namespace TansyBrook
