/*
 * Shows a wrapped gift and, once it is unpacked, passes its rewards to a BasicRewardScreen and
 * waits for that to finish. The flag _countersHeldBack says who must put the lowered counters
 * back: this window while it is set, the screen once ShowRewards has cleared it.
 */
#include "rewards/reward_window.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "model/resources/resources_data.h"
#include "rewards/basic_reward_screen.h"
#include "rewards/drop_reward_item.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace Onboarding = FunnelShortcuts::Onboarding;

DESCRIBE(RewardWindow, Window) {
    PROPERTY(GiftIcon);
    PROPERTY(IsUnpackedProperty);
    COMMAND(OnUnpackButtonClick);
    COMMAND(OnCloseButtonClick);
    COMMAND(ShowRewards);
}

RewardWindow::RewardWindow(std::string giftIcon, RewardList rewards, std::string message)
    : Window("UI/RewardWindow/RewardWindow"),
      GiftIcon(std::move(giftIcon)),
      _rewards(std::move(rewards)),
      _message(std::move(message)) {}

void RewardWindow::OnActiveChanged(bool isActive) {
    if (isActive)
        _funnel->SendOnboarding(Onboarding::TutorialRewardStart, {}, {});
}

// A second call changes nothing, so the same rewards can't be taken off the counters twice.
void RewardWindow::HoldBackCounters() {
    if (std::exchange(_countersHeldBack, true))
        return;
    TansyBrook::HoldBackCounters(*_resources, _rewards);
}

// Releases the counters only if ShowRewards hasn't handed them on; otherwise they would be raised
// twice.
void RewardWindow::Dispose() {
    if (std::exchange(_countersHeldBack, false))
        ReleaseHeldBackCounters(*_resources, _rewards);
    Window::Dispose();
}

void RewardWindow::OnUnpackButtonClick() {
    IsUnpackedProperty->SetValue(true);
    _funnel->SendOnboarding(Onboarding::TutorialRewardAnimationEnd, {}, {});
}

void RewardWindow::OnCloseButtonClick() {
    if (IsUnpackedProperty->GetValue())
        Destroy();
}

Task<> RewardWindow::ShowRewards() {
    const auto screen = _windows->GetScreen<BasicRewardScreen>(_rewards);
    screen->MessageProperty->SetValue(_message);
    // From here the screen's flights raise the counters.
    if (std::exchange(_countersHeldBack, false))
        screen->SetCountersHeldBack();
    // Resumes when the screen is no longer active, so the end event and Destroy wait until the
    // rewards have been shown.
    co_await screen->CreateActivateAndWaitWhileActive();
    _funnel->SendOnboarding(Onboarding::TutorialRewardEnd, {}, {});
    Destroy();
}

} // namespace TansyBrook
