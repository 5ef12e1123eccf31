/*
 * Flies what a purchase or a finished album gave, keeping the counters low until the icons land.
 * In both commands Setup lowers the counters, Execute starts one Drop per reward, and the flights
 * raise the counters again through CountUp. WaitForDrops gathers the drops and, if one fails, logs
 * it and resets the counters. The test used in Setup, the one used when building the flight and
 * the list given to WaitForDrops have to name the same resources; otherwise a counter could stay
 * low or be raised without having been lowered.
 */
#include "rewards/reward_drop_commands.h"

#include "catalogue/rewards/picture_reward_results.h"
#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "rewards/collection_set_item.h"
#include "ui/flow/reward_flights.h"
#include "ui/flow/tween_target.h"
#include "ui/windows/history_window_manager.h"

namespace TansyBrook {

namespace {

using RewardFlights::IconsPerFlight;
using RewardFlights::Interval;

constexpr std::string_view DropSourceName = "CollectionSetWindow/Rewards";

// The album command's test for a counter that its flights raise.
bool CountsUpInBar(ResourceType type) {
    return type == ResourceType::Energy || type == ResourceType::Gold || type == ResourceType::PixelBucks;
}

// The purchase command's wider test, which adds dynamite.
bool CountsUpAfterPurchase(ResourceType type) {
    return CountsUpInBar(type) || type == ResourceType::Dynamite;
}

// Everything is taken by value, because the coroutine needs the tasks and the list after it has
// been suspended.
Task<> WaitForDrops(std::vector<Task<>> drops, Ref<ResourcesData> resources, std::vector<ResourceType> heldBack) {
    try {
        co_await WhenAll(drops);
    } catch (const std::exception& error) {
        Log::Exception(error);
        // Resets every listed type, including those that no reward touched, as the exception
        // doesn't tell which counter was left low. On success nothing is reset, since the flights
        // have done the raising.
        for (const ResourceType type : heldBack)
            resources->Get(type)->ResetDisplayAmount();
    }
}

} // namespace

void PlayRewardsDropEffectsCommand::Setup() {
    // Only resource results have a counter to lower; boosters, pictures and albums fly to the play
    // button.
    for (const Ref<IRewardResult>& result : _results) {
        if (const auto resource = result.As<ResourceRewardResult>();
            resource && CountsUpAfterPurchase(resource->ResourceType))
            RewardFlights::HoldBack(*_resources->Get(resource->ResourceType), resource->Amount);
    }
}

Task<> PlayRewardsDropEffectsCommand::Execute() {
    _windowsHistory->DestroyHistory();
    std::vector<Task<>> drops;
    // The size before each push staggers the results: the first waits 0, the second one interval,
    // the third two.
    for (const Ref<IRewardResult>& result : _results)
        drops.push_back(Drop(result, Interval * static_cast<float>(drops.size())));
    using enum ResourceType;
    // These are exactly the types that CountsUpAfterPurchase accepts; a type added there belongs
    // here too.
    co_await WaitForDrops(drops, _resources, {Energy, Gold, PixelBucks, Dynamite});
}

Task<> PlayRewardsDropEffectsCommand::Drop(Ref<IRewardResult> result, float delay) {
    co_await DelayRealtime(delay);
    // Each kind is tried in turn, and a result of another kind, or an album result without its
    // Collection, flies nothing. A booster result offers its type, so a reward def is built just
    // to ask for the effect key. Pictures get one icon per level, so three levels send three
    // icons.
    if (const auto resource = result.As<ResourceRewardResult>())
        co_await DropResource(*resource);
    else if (const auto booster = result.As<BoosterRewardResult>())
        co_await DropToPlayButton(New<BoosterRewardDef>(booster->BoosterType)->FlowEffectKey(), IconsPerFlight);
    else if (const auto pictures = result.As<LevelsRewardResult>())
        co_await DropToPlayButton("ResourceEffects/PictureIcon", static_cast<int>(pictures->Levels.size()));
    else if (const auto album = result.As<LevelsCollectionRewardResult>(); album && album->Collection)
        co_await DropToPlayButton("ResourceEffects/CollectionSetToPoint", 1, New<CollectionSetItem>(album->Collection));
}

Task<> PlayRewardsDropEffectsCommand::DropResource(const ResourceRewardResult& result) {
    const ResourceType type = result.ResourceType;
    const std::string effectKey = ResourceUtils::GetDefaultFlowEffectKey(type);
    // Setup lowered nothing for these types, so they go to the play button without a CountUp, or
    // nowhere if they have no effect key.
    if (!CountsUpAfterPurchase(type))
        return effectKey.empty() ? Task<>() : DropToPlayButton(effectKey, IconsPerFlight);

    const std::string counter = type == ResourceType::Dynamite ? std::string(TweenTargets::Adventure::Dynamite)
                                                               : ResourceUtils::GetDefaultTweenTarget(type);
    // The counters of these two belong to the adventures; elsewhere the play button stands in.
    const bool mayLackCounter = type == ResourceType::Energy || type == ResourceType::Dynamite;
    // Energy and dynamite fall back to the play button, the other two to the corner of the screen.
    const auto flight = RewardFlights::Create(*_container, effectKey, counter,
                                              mayLackCounter ? ResourceFlowTarget(TweenTargets::PlayButton)
                                                             : ResourceFlowTarget(ScreenPosition::BottomRight));
    // Holds the flight until its place exists. For gold and pixel bucks only the counter itself
    // will do; for energy and dynamite the play button is enough. The captures are copies, because
    // the condition is asked after this method has returned.
    flight->AddStartCondition([counter, mayLackCounter] {
        return TweenTarget::Exists(counter) || (mayLackCounter && TweenTarget::Exists(TweenTargets::PlayButton));
    });
    RewardFlights::CountUp(*flight, _resources->Get(type), result.Amount);
    return flight->RunMultipleAsync(IconsPerFlight, Interval, result.Amount);
}

// Shared by boosters, pictures, albums and the uncounted resources. The context is null except for
// an album, whose card data the effect receives.
Task<> PlayRewardsDropEffectsCommand::DropToPlayButton(std::string effectKey, int icons, Ref<IContext> context) {
    return RewardFlights::ToPlayButton(*_container, std::move(effectKey))
        ->SetContext(std::move(context))
        .AddStartCondition([] { return TweenTarget::Exists(TweenTargets::PlayButton); })
        .RunMultipleAsync(icons, Interval);
}

void PlayCollectionSetRewardsDropEffectsCommand::Setup() {
    for (const Ref<RewardDef>& reward : _rewards) {
        // Narrower than for a purchase: dynamite isn't lowered here, and Drop accordingly sends it
        // to the play button.
        if (const auto resource = reward.As<ResourceRewardDef>(); resource && CountsUpInBar(resource->ResourceType))
            RewardFlights::HoldBack(*_resources->Get(resource->ResourceType), resource->Amount());
    }
}

Task<> PlayCollectionSetRewardsDropEffectsCommand::Execute() {
    std::vector<Task<>> drops;
    for (const Ref<RewardDef>& reward : _rewards)
        drops.push_back(Drop(reward));
    using enum ResourceType;
    // Matches CountsUpInBar, without the dynamite that the purchase command lists.
    co_await WaitForDrops(drops, _resources, {Energy, Gold, PixelBucks});
}

Task<> PlayCollectionSetRewardsDropEffectsCommand::Drop(Ref<RewardDef> reward) {
    const Ref<ResourceRewardDef> resource = reward.As<ResourceRewardDef>();
    const bool isBooster = reward.Is<BoosterRewardDef>();
    // The wait depends on the kind and not on the position: all resources leave after one interval
    // and all boosters after two, however many there are.
    co_await DelayRealtime(isBooster ? 2 * Interval : Interval);
    const std::string effectKey = resource    ? ResourceUtils::GetDefaultFlowEffectKey(resource->ResourceType)
                                  : isBooster ? reward->FlowEffectKey()
                                              : "";
    // Covers both a resource without an effect and a reward that is neither a resource nor a
    // booster.
    if (effectKey.empty())
        co_return;

    Ref<ResourceFlowOperation> flight;
    if (resource && CountsUpInBar(resource->ResourceType)) {
        const ResourceType type = resource->ResourceType;
        flight = RewardFlights::Create(*_container, effectKey, ResourceUtils::GetDefaultTweenTarget(type),
                                       type == ResourceType::Energy ? ScreenPosition::TopRight
                                                                    : ScreenPosition::BottomRight);
        // Only raises the counter; Setup has already lowered it by the same amount.
        RewardFlights::CountUp(*flight, _resources->Get(type), reward->Amount());
    } else {
        flight = RewardFlights::ToPlayButton(*_container, effectKey);
    }
    // The icons start from the rewards in the album's window, or from the centre of the screen if
    // that source isn't found.
    co_await flight->Initialize(_window)
        .SetSource(DropSourceName)
        .AddFallbackSource(ScreenPosition::Center)
        .RunMultipleAsync(IconsPerFlight, Interval);
}

} // namespace TansyBrook
