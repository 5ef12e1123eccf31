/*
 * Shows the subscription window or the periodic rewards at set moments, as steps of a queue, as a
 * command, or as states of a graph. The queued offers ask SubscriptionController for permission,
 * note the showing there, then open the window and wait. The graph states find their services
 * through the locator and report back by sending events.
 */
#include "liveops/subscription/subscription_offer_tasks.h"

#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "core/time/time_provider.h"
#include "liveops/subscription/subscription_controller.h"
#include "liveops/subscription/subscription_window.h"
#include "rewards/reward_drop_commands.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr char AutoContext[] = "auto";

/// Opens the window as an automatic offer and waits until it has closed and its purchase has ended.
Task<> ShowAutomaticOffer(Ref<IWindowsService> windows, std::string context) {
    const auto window = windows->GetScreen<SubscriptionWindow>(true, context);
    co_await window->CreateActivateAndWaitWhileActive();
    // The window can close while its purchase still runs; this second wait keeps the caller from
    // going on before that ends.
    co_await window->WhileProcessing();
}

} // namespace

DESCRIBE(ShowSubscriptionWindowAction, FsmStateAction) {
    FIELD(FinishEvent);
}

DESCRIBE(CheckSubscriptionAction, FsmStateAction) {
    FIELD(HaveSubscriptionEvent);
    FIELD(NoSubscriptionEvent);
}

Task<> ShowSubscriptionOfferTask::RunAsync(Any args, ProgressCallback onProgressChanged) {
    (void)args;
    (void)onProgressChanged;
    if (!CanRunTask())
        co_return;
    // Noted before the window opens, so a showing counts even if opening it fails.
    OnTaskRun();
    co_await ShowAutomaticOffer(_windows, AutoContext);
}

bool ShowSubscriptionOfferOnGameStartTask::CanRunTask() const {
    return _controller->IsSubscriptionStartGameOfferAvailable();
}

void ShowSubscriptionOfferOnGameStartTask::OnTaskRun() {
    _controller->SetLastSubscriptionOfferOnGameStartTime(_time->GetUtcTime());
    // The count is shared with the offer after a picture, while the times are separate: one
    // showing of each leaves the count two higher.
    _controller->SetAutoShowSubscriptionCount(_controller->AutoShowSubscriptionCount() + 1);
}

bool ShowSubscriptionOfferOnCoreQuitTask::CanRunTask() const {
    return _controller->IsSubscriptionCoreQuitOfferAvailable();
}

void ShowSubscriptionOfferOnCoreQuitTask::OnTaskRun() {
    _controller->SetLastSubscriptionOfferOnCoreQuitTime(_time->GetUtcTime());
    _controller->SetAutoShowSubscriptionCount(_controller->AutoShowSubscriptionCount() + 1);
}

Task<> ShowPeriodicSubscriptionRewardTask::RunAsync(Any args, ProgressCallback onProgressChanged) {
    (void)args;
    (void)onProgressChanged;
    // TryAccruePeriodicReward throws without a subscription, so this check has to come first.
    if (!_controller->HasSubscription())
        co_return;
    const RewardResultList results = _controller->TryAccruePeriodicReward();
    // Also the case when less than one whole period has passed.
    if (results.empty())
        co_return;
    // The rewards are already applied and saved by now; the window and the drop effects only show
    // them, the effects once the window has closed.
    const auto drops = _commands->Create<PlayRewardsDropEffectsCommand>(results);
    co_await _windows->GetScreen<SubscriptionPeriodicRewardWindow>(results)->CreateActivateAndWaitWhileActive();
    co_await _commands->ExecuteAsync(drops);
}

Task<> ShowSubscriptionOfferCommand::Execute() {
    // Asks no gate and writes no time or count; that is left to whoever runs the command.
    co_await ShowAutomaticOffer(_windows, _context);
}

void ShowSubscriptionWindowAction::OnEnter() {
    // Not awaited, so OnEnter returns while the window is still open.
    Show();
}

Task<> ShowSubscriptionWindowAction::Show() {
    // Keeps the action alive while the coroutine is suspended, even if the graph lets go of it.
    const Ref<ShowSubscriptionWindowAction> self(this);
    try {
        const auto controller = ServiceLocatorHack::Resolve<SubscriptionController>();
        controller->SetLastSubscriptionOfferOnCoreQuitTime(ServiceLocatorHack::Resolve<ITimeProvider>()->GetUtcTime());
        const auto window =
            ServiceLocatorHack::Resolve<IWindowsService>()->GetScreen<SubscriptionWindow>(true, AutoContext);
        co_await window->CreateActivateAndWaitWhileActive();
    } catch (const std::exception& error) {
        // The state keeps waiting: a graph that cannot show the offer does not pretend that it was seen.
        Log::Exception(error);
        co_return;
    }
    Finish();
    SendEvent(FinishEvent);
}

void CheckSubscriptionAction::OnEnter() {
    // A cancelled subscription that is still held counts as held here.
    const bool held = ServiceLocatorHack::Resolve<SubscriptionController>()->HasSubscription();
    Finish();
    SendEvent(held ? HaveSubscriptionEvent : NoSubscriptionEvent);
}

} // namespace TansyBrook
