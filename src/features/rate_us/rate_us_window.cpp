/*
 * Records a request while the window is set up, then takes one of three answers. Each answer sends
 * its own funnel event, and rating and support also mark the shared rate-us data. The answers meet
 * in Close, which saves the game and destroys the window: rating gets there after the store's
 * sheet, support before its screen opens.
 */
#include "features/rate_us/rate_us_window.h"

#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "model/quests/quests_data.h"
#include "model/rate_us/rate_us_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/describe.h"
#include "services/rate_us/reviews_service.h"
#include "services/support/support_service.h"

namespace TansyBrook {

DESCRIBE(RateUsWindow, Window) {
    COMMAND(OnRateButtonClick);
    COMMAND(OnNotNowButtonClick);
    COMMAND(OnSupportButtonClick);
}

void RateUsWindow::Setup() {
    Window::Setup();
    // The store's permission is fetched while the player reads the question.
    _reviews->PrepareReviewFlow();
    const std::vector<std::string>& completed = _quests->CompletedQuests.Items();
    // With no quest completed an empty optional is passed, otherwise the last of the list: for
    // quests a, b and c it is c.
    _rateUs->HandleWindowRequested(_time->GetUtcDateTime(),
                                   completed.empty() ? std::nullopt : std::optional(completed.back()));
    Log::Trace("Rate us requested: " + _rateUs->ToString());
    _funnels->Send(FunnelShortcuts::RateUs::WindowOpen);
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::RateUsView, FunnelShortcuts::OnboardingTimer::RateUsView_2,
                             FunnelShortcuts::FtueNewMeta::RateUsView_3);
}

Task<> RateUsWindow::OnRateButtonClick() {
    return RateAsync();
}

Task<> RateUsWindow::RateAsync() {
    try {
        _funnels->Send(FunnelShortcuts::RateUs::RateButton);
        // Marked before the wait, so an exception from the sheet cannot skip it.
        _rateUs->HandleAppRated();
        // The answer is the store's business: a sheet that failed still counts as rated.
        co_await _reviews->DisplayReviewWindow();
        Close();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void RateUsWindow::OnNotNowButtonClick() {
    _funnels->Send(FunnelShortcuts::RateUs::NotnowButton);
    Close();
}

Task<> RateUsWindow::OnSupportButtonClick() {
    return ContactSupportAsync();
}

Task<> RateUsWindow::ContactSupportAsync() {
    try {
        _funnels->Send(FunnelShortcuts::RateUs::ContactButton);
        _rateUs->HandleSupportRequested();
        // The choice is saved before the support screen opens, so that a failure there keeps it.
        const Ref<ISupportService> support = _support.Get();
        // Close destroys the window, so the call after it goes through the local reference and not
        // through the window's member.
        Close();
        co_await support->RunSupportAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void RateUsWindow::Close() {
    // The first call swaps in true, gets false back and goes on; a later one gets true and leaves,
    // so the event, the save and Destroy happen once.
    if (std::exchange(_isClosed, true))
        return;
    _funnels->SendOnboarding(FunnelShortcuts::Onboarding::RateUsClose, FunnelShortcuts::OnboardingTimer::RateUsClose_2,
                             FunnelShortcuts::FtueNewMeta::RateUsClose_3);
    _gameState->Save(false);
    Destroy();
}

} // namespace TansyBrook
