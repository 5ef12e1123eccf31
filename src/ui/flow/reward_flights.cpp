/*
 * Builds and configures flights for rewards, and keeps the shown amounts in step with them.
 * HoldBack lowers a counter by what is still in the air, and a flight set up by CountUp raises it
 * again. ElementsFor tells which parts of the main screen a list of rewards concerns.
 */
#include "ui/flow/reward_flights.h"

#include "core/scene/tween_targets.h"
#include "model/resources/resource_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/reward_def_utils.h"

namespace TansyBrook {

Ref<ResourceFlowOperation> RewardFlights::Create(Container& container, std::string effectKey, ResourceFlowTarget target,
                                                 ResourceFlowTarget fallback) {
    const auto flight = container.Create<ResourceFlowOperation>();
    flight->Initialize()
        .SetDefaultDuration()
        .SetEffectKey(std::move(effectKey))
        .SetSource(ScreenPosition::Center)
        .SetTarget(std::move(target))
        .AddFallbackTarget(std::move(fallback));
    return flight;
}

Ref<ResourceFlowOperation> RewardFlights::ToPlayButton(Container& container, std::string effectKey) {
    return Create(container, std::move(effectKey), TweenTargets::PlayButton, ScreenPosition::BottomRight);
}

void RewardFlights::HoldBack(ResourceData& resource, int amount) {
    // Changes the displayed amount alone: with 100 shown and 30 on the way, the counter reads 70.
    resource.SetDisplayAmount(resource.DisplayAmount() - amount);
}

void RewardFlights::CountUp(ResourceFlowOperation& flight, const Ref<ResourceData>& resource, int amount) {
    // On failure the display is reset through the resource itself, since icons that did not arrive
    // cannot be relied on to count up the rest.
    flight.SetResources(nullptr, resource->DisplayAmountProperty, amount)
        .WhenFailed({resource, &ResourceData::ResetDisplayAmount});
}

MainScreenElementType RewardFlights::ElementsFor(const RewardList& rewards) {
    using enum MainScreenElementType;
    // Flags add up over the list, so duplicates change nothing: an energy reward and a booster
    // give Gold, GameplayEnergy and LevelsFeed. An empty list gives None.
    MainScreenElementType elements = None;
    for (const Ref<RewardDef>& reward : rewards) {
        const std::optional<ResourceType> resource = RewardDefUtils::TryGetAssociatedResource(reward);
        if (resource == ResourceType::Gold)
            elements |= Gold;
        else if (resource == ResourceType::GameplayEnergy)
            elements |= Gold | GameplayEnergy;
        else if (resource == ResourceType::PixelBucks)
            elements |= PixelBucks;
        else if (reward.Is<BoosterRewardDef>())
            elements |= LevelsFeed;
    }
    return elements;
}

} // namespace TansyBrook
