/*
 * Pops a reward's icon and flies it to its place, and decides which rewards have a counter that
 * their flight raises. CountedUpResource is the shared test: holding back, releasing and preparing
 * a flight all go through it, so a counter is lowered only for a reward whose flight raises it
 * again. PopAndDrop runs the pop, then asks PrepareFlight for the flight, and resets the counter
 * if either fails while it was held back.
 */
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

std::optional<ResourceType> CountedUpResource(const Ref<RewardDef>& reward) {
    // Ruled out by kind before the resource is looked at, so these stay uncounted even if they
    // name an associated resource.
    if (reward.Is<GameplayEnergyInfiniteDurationRewardDef>() || reward.Is<BoosterRewardDef>() ||
        IsPictureCountReward(reward))
        return std::nullopt;
    const std::optional<ResourceType> type = reward->AssociatedResource();
    // Without an effect key there is nothing to fly, and a lowered counter would have no flight to
    // raise it.
    if (!type || ResourceUtils::GetDefaultFlowEffectKey(*type).empty())
        return std::nullopt;
    return type;
}

void HoldBackCounters(ResourcesData& resources, const RewardList& rewards) {
    // Works per reward and not per resource: gold rewards of 50 and 30 make two calls, one for
    // each amount.
    for (const Ref<RewardDef>& reward : rewards) {
        if (const std::optional<ResourceType> type = CountedUpResource(reward))
            RewardFlights::HoldBack(*resources.Get(*type), reward->Amount());
    }
}

void ReleaseHeldBackCounters(ResourcesData& resources, const RewardList& rewards) {
    for (const Ref<RewardDef>& reward : rewards) {
        // This resets the whole displayed amount and not just one reward's share, so a second
        // reward of the same resource changes nothing more.
        if (const std::optional<ResourceType> type = CountedUpResource(reward))
            resources.Get(*type)->ResetDisplayAmount();
    }
}

DropRewardItem::DropRewardItem(const Ref<RewardDef>& reward) : IconRewardItem(reward), _reward(reward) {
    if (const auto infinite = reward.As<GameplayEnergyInfiniteDurationRewardDef>()) {
        // Replaces the amount that the base took from the reward, since the duration text is shown
        // instead.
        Amount = 0;
        Duration = fmt::format("ui.duration.{}", EnumName(infinite->Duration));
    }
}

Task<> DropRewardItem::PopAndDrop(float delay, bool isHeldBack) {
    try {
        // Marks where the icon stood, since the screen may be gone by the time it leaves.
        const Weak<Engine::SceneObject> source = Engine::SceneObject::Create(SceneObject()->Name() + "_source");
        // Runs on every way out, so the marker is removed after a flight, after an exception, and
        // when there is no flight at all.
        const Finally removeMarker([&] { source->Destroy(); });
        source->SetPosition(SceneObject()->Position());

        co_await Popping->AnimateAsync(delay);
        // A null flight means that this kind only pops, and the task then ends normally.
        if (const Ref<ResourceFlowOperation> flight = PrepareFlight(isHeldBack))
            co_await flight->SetSource(source).RunAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
        // Lowered before this screen came, the counter would otherwise stay short of what there is.
        if (isHeldBack)
            ReleaseHeldBackCounters(*_resources, {_reward});
    }
}

Ref<ResourceFlowOperation> DropRewardItem::PrepareFlight(bool isHeldBack) {
    // The three kinds without a counter come first, matching the exclusions in CountedUpResource,
    // which would give none for them below.
    if (_reward.Is<GameplayEnergyInfiniteDurationRewardDef>()) {
        return RewardFlights::Create(*_container, ResourceUtils::InfEnergyEffectKey, TweenTargets::EnergyIcon,
                                     ScreenPosition::TopLeft);
    }
    if (_reward.Is<BoosterRewardDef>())
        return RewardFlights::ToPlayButton(*_container, _reward->FlowEffectKey());
    if (IsPictureCountReward(_reward))
        return RewardFlights::ToPlayButton(*_container, ResourceUtils::GetDefaultFlowEffectKey(ResourceType::Picture));

    const std::optional<ResourceType> type = CountedUpResource(_reward);
    if (!type)
        return nullptr;
    const Ref<ResourceFlowOperation> flight =
        RewardFlights::Create(*_container, ResourceUtils::GetDefaultFlowEffectKey(*type),
                              ResourceUtils::GetDefaultTweenTarget(*type), ScreenPosition::TopLeft);
    // The reward is already in the total, so the counter drops by its amount before the icons
    // raise it: with 120 owned and a reward of 20 it shows 100, then climbs to 120. If the
    // screen's maker has lowered it already, doing so again would start it at 80.
    if (!isHeldBack)
        RewardFlights::HoldBack(*_resources->Get(*type), Amount);
    RewardFlights::CountUp(*flight, _resources->Get(*type), Amount);
    return flight;
}

} // namespace TansyBrook
