/*
 * Handles what follows a failed picture: the paid, free or advert-funded retry, the restart offer
 * and the reload. The retry command picks a price, then Ask shows the window again and again, with
 * a visit to the bank in between, until an answer settles it. Payment, rewards and the save happen
 * here, before the answer is returned, so the caller only has to act on it.
 */
#include "level/retry/retry_commands.h"

#include "analytics/analytics_service.h"
#include "analytics/events/painting_events.h"
#include "analytics/funnels/funnel_service.h"
#include "analytics/funnels/funnel_shortcuts.h"
#include "analytics/trackers/analytics_core_collector.h"
#include "catalogue/pictures/level_data.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/quests/tutorial_names.h"
#include "level/core_gameplay_loader.h"
#include "level/retry/game_retry_window.h"
#include "level/start/start_game_window.h"
#include "level/story_game_mode.h"
#include "model/painting/core_mechanics_data.h"
#include "model/quests/tutorials_interface.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/bank/bank_commands.h"
#include "painting/view/image_placement.h"
#include "persistence/game_state_controller.h"
#include "runtime/values/numbers.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

namespace Steps = FunnelShortcuts::OnboardingTimer;

AdditionalOperationInfo ForRetry() {
    return {ResourceChangeReasons::GameRetry, ResourceChangeReasons::GameRetry};
}

} // namespace

Task<GameRetryResult> ShowGameRetryWindowCommand::Execute() {
    try {
        // The heat lessons let the player go on for free, at the first price.
        using namespace TutorialNames;
        // The tutorials are optional, so the null check has to come first; without them the retry
        // is never free.
        const bool isTutorial =
            _tutorials && _tutorials->CheckTutorialPlaying({Timer_6_HeatMeter, Timer_7_Mistake, Timer_8_Retry});
        const std::vector<Ref<CoreMechanicRetryDef>>& retries = _coreMechanicsData->Def()->Retries;
        // The price rises with RetryCount and stays at the last entry: with three entries, a count
        // of 1 picks index 1 and a count of 5 picks index 2. An empty list gives -1 here, which is
        // raised to 0 before CheckedAt.
        const int offer = isTutorial ? 0 : std::min(_levelData->RetryCount, static_cast<int>(retries.size()) - 1);
        co_return co_await Ask(CheckedAt(retries, std::max(offer, 0)), isTutorial);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return GameRetryResult::Unknown;
}

Task<GameRetryResult> ShowGameRetryWindowCommand::Ask(Ref<CoreMechanicRetryDef> retryDef, bool isTutorial) {
    AnalyticsCoreCollector::IncreaseFailScreenCount();
    Report(FailScreenStatus::fail_screen_view);
    // The failure itself is counted and reported once above, while each showing adds to
    // FailShowedTimes. Only the first showing plays the boiling over.
    for (bool firstTime = true;; firstTime = false) {
        AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::FailShowedTimes);
        if (!isTutorial)
            _funnel->Send(Steps::CatPictureFailscreenNoFree);
        const GameRetryResult answer =
            co_await GameRetryWindow::Show(_windows, _levelData, retryDef, firstTime, isTutorial);
        // In a tutorial every way of closing the window, even the close button, means going on for
        // free. Neither gold nor rewards are touched.
        if (isTutorial) {
            Report(FailScreenStatus::fail_screen_skip_hm_free);
            _funnel->Send(Steps::CatPictureHeatmeterFreeSkip);
            co_return GameRetryResult::Continue;
        }

        switch (answer) {
        case GameRetryResult::Unknown: co_return answer;
        case GameRetryResult::Close: Report(FailScreenStatus::fail_screen_close); co_return answer;
        case GameRetryResult::ContinueAds:
            Report(FailScreenStatus::fail_screen_skip_hm_ad);
            _funnel->Send(Steps::CatPictureHeatmeterAdSkip);
            // The advert was the price, so the rewards are granted without spending gold.
            ApplyContinueRewards(*retryDef);
            co_return answer;
        case GameRetryResult::Continue:
            // Too little gold leaves the switch and leads to the bank, just as the Gold button
            // does.
            if (TryPay(*retryDef))
                co_return answer;
            break;
        case GameRetryResult::Gold: break;
        }
        // The retry window comes back afterwards, so that what was bought can pay for the retry.
        co_await _commands->ExecuteAsync<ShowBankCommand>(
            New<BankWindow::BankContext>("GameRetry", BankWindow::CloseCallback{}, false), "GRW");
    }
}

bool ShowGameRetryWindowCommand::TryPay(const CoreMechanicRetryDef& retryDef) {
    _funnel->Send(Steps::CatPictureHeatmeterGoldSkip);
    AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::FailBuyAttemptView);
    // Nothing has been spent or granted up to here, so a false result leaves the player's
    // resources as they were.
    if (!_resources->Gold()->HasEnough(retryDef.GoldCost))
        return false;
    Report(FailScreenStatus::fail_screen_skip_hm_m, retryDef.GoldCost);
    // Gold goes first and the rewards follow; ApplyContinueRewards then saves, so one save covers
    // both.
    _resources->Gold()->Spend(retryDef.GoldCost, ForRetry());
    ApplyContinueRewards(retryDef);
    AnalyticsCoreCollector::IncreaseStat(AnalyticsCoreNames::FailBuyAttemptClick);
    return true;
}

/// Saves, whether or not there are any.
void ShowGameRetryWindowCommand::ApplyContinueRewards(const CoreMechanicRetryDef& retryDef) {
    if (!retryDef.Rewards.empty())
        _rewardsController->Apply(retryDef.Rewards, ForRetry());
    _gameStateController->Save(true);
}

// The gold cost defaults to 0, and only a paid retry passes a real one.
void ShowGameRetryWindowCommand::Report(FailScreenStatus status, int goldCost) {
    _analytics->SendEvent<FailScreenActionEvent>(status, AnalyticsCoreCollector::FailScreenCount(),
                                                 _levelData->AttemptsCount, goldCost);
}

Task<bool> ShowGameRestartWindowCommand::Execute() {
    try {
        const auto window = _windows->GetScreen<RestartGameWindow>(_storyGameModeFactory->Create(_levelData),
                                                                   _levelData, _imagePlacement);
        // The callbacks only set flags, which are read after the window has closed. A window
        // closed without either answer leaves _isPlayed false and counts as a refusal.
        window->WhenPlayed({this, [this] { _isPlayed = true; }})
            .WhenCancelled({this, [this] { _isPlayed = false; }})
            .WhenRouletteStart({this, [this] { _isRouletteSpinning = true; }})
            .WhenRouletteFinish({this, [this] { _isRouletteSpinning = false; }});
        co_await window->CreateActivateAndWaitWhileActive();
        // The window hides while its roulette spins, and comes back afterwards to be left for good.
        while (_isRouletteSpinning) {
            // Hiding for the roulette ends the first wait although the player has not answered. So
            // the spin is waited out, then the window's return or destruction, and then its next
            // closing. Another spin in that time repeats the loop.
            co_await WaitUntil([this] { return !_isRouletteSpinning; });
            co_await WaitUntil(
                [&window] { return window->IsDestroyed() || window->State() == VisibilityState::Visible; });
            co_await window->WhileActive();
        }
        co_return _isPlayed;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

Task<> ReloadGameCommand::Execute() {
    try {
        // Awaited inside the try, so that an error raised during the reload is also caught and
        // logged here.
        co_await _coreGameplayLoader->ReloadGameAsync(_runtimeCoreDef);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void DestroyWindowsHistoryCommand::Execute() {
    _history->DestroyHistory();
}

} // namespace TansyBrook
