/*
 * Brings the daily bonus to the player in three ways: a queue step that opens the calendar when a
 * day is due, a reminder for the next day, and a graph action that opens the calendar on request.
 * The first two ask the controller about the state of the calendar; the action opens the window
 * without a check. The step that registers the reminder leaves its contents to the provider.
 */
#include "features/daily_bonus/daily_bonus_steps.h"

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "features/daily_bonus/daily_bonus_controller.h"
#include "features/daily_bonus/daily_bonuses_window.h"
#include "launch/loading_screen.h"
#include "main_screen/main_screen.h"
#include "painting/gameplay/core_gameplay.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "services/notifications/notification_channels.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(TryDisplayDailyBonus) {}
DESCRIBE(DailyBonusNotificationProvider) {}
DESCRIBE(TryScheduleDailyBonusNotification) {}
DESCRIBE(ShowDailyBonusesWindowAction, FsmStateAction) {}

Task<> TryDisplayDailyBonus::RunAsync(Any, ProgressCallback) {
    if (_coreGameplay->IsActive() || _windowManager->OpenedWindowsCount() >= 2)
        co_return;
    if (Ref<DailyBonusesWindow> open; _windowManager->TryGetWindow(open)) {
        // A calendar that is already open is waited for instead of opened twice, so this step
        // still ends after it has gone.
        co_await open->UntilDestroyed();
        co_return;
    }
    // CheckReadiness alone would not do: it accepts the first day, and it does not look at whether
    // days are left.
    if (_controller->GetTakenRewardsCount() == 0 || _controller->CheckAllRewardsTaken() ||
        !_controller->CheckReadiness())
        co_return;

    const auto window = _windows->GetScreen<DailyBonusesWindow>();
    // Activated before the loading screen is hidden, so that the calendar is already there when
    // the view clears.
    window->Activate();
    {
        const Ref<MainScreen> screen = _windowManager->GetWindow<MainScreen>();
        // Without a main screen the scope is empty. Otherwise the elements stay hidden until the
        // block ends, when the window is no longer active but may not be destroyed yet.
        ChangeVisibilityScope hidden =
            screen ? screen->Elements()->VisibilityScope(false, MainScreenElementType::All) : ChangeVisibilityScope();
        co_await _loadingScreen->SetStateSafeAsync(LoadingScreenState::Hidden);
        co_await window->WhileActive();
    }
    co_await window->UntilDestroyed();
}

void DailyBonusNotificationProvider::CollectNotificationData(std::vector<NotificationData>& list) {
    if (_coreGameplay->IsActive())
        return;
    // Taken on the device's wall clock, unlike the stored moment, which is on the game clock.
    const std::optional<DateTime> next = _controller->GetNextRewardDeviceTime();
    if (!next)
        return;
    list.push_back({
        .NotificationIdPrefsKey = Key,
        .Limit = NotificationData::LimitStatus::Limit,
        .Priority = 50,
        .Time = *next,
        .Title = _localization->LocalizeRandomVariant("push.dailybonus.title"),
        .Text = _localization->LocalizeRandomVariant("push.dailybonus.text"),
        .ChannelId = NotificationChannelIds::Gifts,
    });
}

Task<> TryScheduleDailyBonusNotification::RunAsync(Any, ProgressCallback) {
    _scheduler->Register(_provider.Get());
    // Nothing is awaited, but the co_return makes this function a coroutine and so provides its
    // Task.
    co_return;
}

void ShowDailyBonusesWindowAction::OnEnter() {
    try {
        // The action has no injected members, so it looks the service up when the state is
        // entered.
        ServiceLocatorHack::Resolve<IWindowsService>()->GetScreen<DailyBonusesWindow>()->Activate();
    } catch (const std::exception& error) {
        // A window that fails to open is logged and does not throw into the graph.
        Log::Exception(error);
    }
}

} // namespace TansyBrook
