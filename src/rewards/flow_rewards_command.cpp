/*
 * Plays the flights of rewards that were already given, while the main screen shows only the
 * places they go to. Execute drops the unsupported kinds, sets up the visibility and lock scopes,
 * launches one flight per reward at intervals and waits for them all. RewardMustFlow picks the
 * target by kind and, where there is a counter, lowers it and lets the flight raise it. The scopes
 * are locals of Execute, so they end with it, also on an exception.
 */
#include "rewards/flow_rewards_command.h"

#include "core/logging/log.h"
#include "core/scene/tween_targets.h"
#include "defs/records/resource_utils.h"
#include "main_screen/main_screen.h"
#include "model/resources/resources_data.h"
#include "model/rewards/booster_reward.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "ui/elements/element_groups.h"
#include "ui/flow/reward_flights.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

bool IsRewardSupportedToFlow(const Ref<RewardDef>& reward) {
    return reward.Is<ResourceRewardDef>() || reward.Is<RandomGoldRewardDef>() || reward.Is<BoosterRewardDef>() ||
           reward.Is<GameplayEnergyInfiniteDurationRewardDef>();
}

} // namespace

Task<> FlowRewardsCommand::Execute() {
    try {
        // Filtered before the visible elements are worked out, so a reward that can't fly doesn't
        // keep its place on show.
        std::erase_if(_rewards, std::not_fn(IsRewardSupportedToFlow));
        // Stays empty when there is no main screen; the flights run all the same.
        ChangeVisibilityScope onlyTheirPlaces;
        if (const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>())
            onlyTheirPlaces = mainScreen->Elements()->VisibilityScope(true, RewardFlights::ElementsFor(_rewards));
        // The flights lock the player's input, so the main screen's buttons they land on wear their locks meanwhile
        // rather than look ready for a tap that they would not take.
        const ElementGroupScope waiting(New<LockElementsGroup>("^MainScreen/"));

        std::vector<Task<>> flights;
        for (const Ref<RewardDef>& reward : _rewards) {
            // Skipped before the pause, so coupons leave no gap between the flights around them.
            if (reward->AssociatedResource() == ResourceType::CashbackCoupons)
                continue;
            flights.push_back(RewardMustFlow(reward));
            co_await DelayRealtime(RewardFlights::Interval);
        }
        // The pauses above only space the flights out; the scopes must last until the final one
        // has landed.
        co_await WhenAll(flights);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Takes the reward by value, so the coroutine holds its own reference while it is suspended.
Task<> FlowRewardsCommand::RewardMustFlow(Ref<RewardDef> reward) {
    if (reward.Is<GameplayEnergyInfiniteDurationRewardDef>()) {
        // The generator may raise the shown flag too while the icon flies, so it is put right however the flight ends.
        const Ref<ResourceData> energy = _resources->GameplayEnergy();
        const Finally settle([&] { energy->ResetDisplayInfinite(); });
        co_await RewardFlights::Create(*_container, ResourceUtils::InfEnergyEffectKey, TweenTargets::EnergyIcon,
                                       ScreenPosition::TopLeft)
            ->SetResources(nullptr, energy->DisplayInfiniteProperty, 1)
            .RunAsync();
        co_return;
    }

    const std::optional<ResourceType> type = reward->AssociatedResource();
    // A reward without an associated resource brings its own effect key.
    const std::string effectKey = type ? ResourceUtils::GetDefaultFlowEffectKey(*type) : reward->FlowEffectKey();
    Ref<ResourceFlowOperation> flight;
    // An empty type compares unequal to every resource, so such a reward falls through to the play
    // button.
    if (type == ResourceType::Gold) {
        // Gold tries the mini shop's icon first, then the usual gold icon, then the corner of the
        // screen.
        flight = RewardFlights::Create(*_container, effectKey, "MiniShopWindow/Gold/Icon", TweenTargets::GoldIcon);
        flight->AddFallbackTarget(ScreenPosition::TopLeft);
    } else if (type == ResourceType::GameplayEnergy) {
        flight = RewardFlights::Create(*_container, effectKey, TweenTargets::EnergyIcon, ScreenPosition::TopLeft);
    }
    // A flight exists at this point only for gold and gameplay energy, so the type is known to
    // hold a value when it is dereferenced.
    if (flight) {
        // Lowered by the same amount that CountUp then gives back, so the counter ends at the real
        // total.
        RewardFlights::HoldBack(*_resources->Get(*type), reward->Amount());
        RewardFlights::CountUp(*flight, _resources->Get(*type), reward->Amount());
    } else {
        flight = RewardFlights::ToPlayButton(*_container, effectKey);
    }
    co_await flight->RunMultipleAsync(RewardFlights::IconsPerFlight, RewardFlights::Interval);
}

} // namespace TansyBrook
