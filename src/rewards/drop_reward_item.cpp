#include "rewards/drop_reward_item.h"

#include <fmt/format.h>

#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "runtime/types/describe.h"
#include "ui/flow/reward_flights.h"

namespace TansyBrook {

bool IsPictureCountReward(const Ref<RewardDef>& reward) {
    return reward.Is<RandomLevelsCountRewardDef>() || reward.Is<LevelsCountRewardDef>();
}

DESCRIBE(DropRewardItem, IconRewardItem) {
    PROPERTY(Duration);
    PROPERTY(Popping);
}

DropRewardItem::DropRewardItem(const Ref<RewardDef>& reward) : IconRewardItem(reward), _reward(reward) {
    if (const auto infinite = reward.As<GameplayEnergyInfiniteDurationRewardDef>()) {
        Amount = 0;
        Duration = fmt::format("ui.duration.{}", EnumName(infinite->Duration));
    }
}

Task<> DropRewardItem::PopAndDrop(float delay) {
    try {
        // Marks where the icon stood, since the screen may be gone by the time it leaves.
        const Weak<Engine::SceneObject> source = Engine::SceneObject::Create(SceneObject()->Name() + "_source");
        const Finally removeMarker([&] { source->Destroy(); });
        source->SetPosition(SceneObject()->Position());

        co_await Popping->AnimateAsync(delay);
        if (const Ref<ResourceFlowOperation> flight = PrepareFlight())
            co_await flight->SetSource(source).RunAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Ref<ResourceFlowOperation> DropRewardItem::PrepareFlight() {
    if (_reward.Is<GameplayEnergyInfiniteDurationRewardDef>()) {
        return RewardFlights::Create(*_container, ResourceUtils::InfEnergyEffectKey, TweenTargets::EnergyIcon,
                                     ScreenPosition::TopLeft);
    }
    if (_reward.Is<BoosterRewardDef>())
        return RewardFlights::ToPlayButton(*_container, _reward->FlowEffectKey());
    if (IsPictureCountReward(_reward))
        return RewardFlights::ToPlayButton(*_container, ResourceUtils::GetDefaultFlowEffectKey(ResourceType::Picture));

    const std::optional<ResourceType> type = _reward->AssociatedResource();
    const std::string effectKey = type ? ResourceUtils::GetDefaultFlowEffectKey(*type) : "";
    if (effectKey.empty())
        return nullptr;
    const Ref<ResourceFlowOperation> flight = RewardFlights::Create(
        *_container, effectKey, ResourceUtils::GetDefaultTweenTarget(*type), ScreenPosition::TopLeft);
    RewardFlights::HoldBack(*_resources->Get(*type), Amount);
    RewardFlights::CountUp(*flight, _resources->Get(*type), Amount);
    return flight;
}

} // namespace TansyBrook
