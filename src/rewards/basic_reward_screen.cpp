/*
 * Turns each reward into an item and, on the claim, sends the items off and destroys the screen.
 * ClaimRewards sets the claimed flag, raises its event, starts the hiding animation and waits for
 * DropRewards. Dispose reads the same flag to decide whether lowered counters must be put back.
 */
#include "rewards/basic_reward_screen.h"

#include "core/logging/log.h"
#include "main_screen/main_screen.h"
#include "model/resources/resources_data.h"
#include "model/rewards/reward_def_utils.h"
#include "rewards/drop_reward_item.h"
#include "runtime/types/describe.h"
#include "ui/flow/reward_flights.h"
#include "ui/visibility/main_screen_elements.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

constexpr float DelayBetweenRewards = 0.225f;

// Pictures and stars are added here by hand, on top of the elements that RewardFlights names for
// the rewards.
MainScreenElementType ElementsToShow(const RewardList& rewards) {
    MainScreenElementType elements = RewardFlights::ElementsFor(rewards);
    for (const Ref<RewardDef>& reward : rewards) {
        if (IsPictureCountReward(reward))
            elements |= MainScreenElementType::LevelsFeed;
        else if (reward->AssociatedResource() == ResourceType::Star)
            elements |= MainScreenElementType::Star;
    }
    return elements;
}

} // namespace

DESCRIBE(BasicRewardScreen, Window) {
    PROPERTY(MessageProperty);
    PROPERTY(Rewards);
    PROPERTY(Hiding);
    COMMAND(ClaimRewards);
}

void BasicRewardScreen::Setup() {
    Window::Setup();
    for (const Ref<RewardDef>& reward : _rewardDefs)
        Rewards->Add(_container->Create<DropRewardItem>(reward));
}

void BasicRewardScreen::Dispose() {
    // After a claim the flights raise the counters, and an item that fails resets its own, so only
    // an unclaimed screen has to do it here.
    if (_countersHeldBack && !_rewardsClaimed)
        ReleaseHeldBackCounters(*_resources, _rewardDefs);
    Window::Dispose();
}

Task<> BasicRewardScreen::ClaimRewards() {
    // The flag is set before the event is raised or anything is awaited, so a second call returns
    // at once, even one made from a listener.
    if (std::exchange(_rewardsClaimed, true))
        co_return;
    Log::Guard([this] { OnClaimRewards.Raise(); });
    Hiding->Animate();
    try {
        co_await DropRewards();
    } catch (const std::exception& error) {
        // Swallowed after logging, so that Destroy is reached and a failed drop can't leave the
        // screen open.
        Log::Exception(error);
    }
    Destroy();
}

Task<> BasicRewardScreen::DropRewards() {
    const Ref<MainScreen> mainScreen = _windowManager->GetWindow<MainScreen>();
    const HidePlusFromMainScreenElementScope noPlus(MainScreenElementType::Gold);
    std::optional<ChangeVisibilityScope> theirPlaces;
    if (mainScreen) // There is none yet behind the launch screen.
        theirPlaces.emplace(ElementsToShow(_rewardDefs), MainScreenElementType::None, mainScreen->Elements());
    std::vector<Task<>> drops;
    // The size before each push is the item's index, so the first three items get delays of 0,
    // 0.225 and 0.45 seconds.
    for (const Ref<DropRewardItem>& item : Rewards->Items())
        drops.push_back(item->PopAndDrop(DelayBetweenRewards * static_cast<float>(drops.size()), _countersHeldBack));
    co_await WhenAll(drops);
    // Ended by hand, as the scope would otherwise last through the pause below.
    theirPlaces.reset();
    co_await DelayRealtime(RewardFlights::Interval);
}

} // namespace TansyBrook
