#pragma once

#include "core/queues/async_initialization_task.h"
#include "engine/graphs/state_machine.h"
#include "runtime/types/inject.h"
#include "services/notifications/notification_scheduler.h"

namespace TansyBrook {

class ICoreGameplayController;
class IDailyBonusController;
class ILocalizationService;
class IWindowsService;
class LoadingScreen;
class WindowManager;

/// Opens the calendar by itself when a day is due, with the main screen's elements hidden, and ends once it has gone.
/// It never offers the first day: that is for a state-machine graph's ShowDailyBonusesWindowAction.
class TryDisplayDailyBonus final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IDailyBonusController> _controller;
    Inject<IWindowsService> _windows;
    Inject<WindowManager> _windowManager;
    Inject<LoadingScreen> _loadingScreen;
    Inject<ICoreGameplayController> _coreGameplay;
};

/// The reminder that the next day's gift is ready, while the player is away. One provider serves every queue that
/// registers it, so the reminder is never scheduled twice.
class DailyBonusNotificationProvider final : public INotificationProvider {
public:
    static constexpr char Key[] = "DailyBonus.NextRewardNotificationId";

    std::string NotificationIdPrefsKey() const override { return Key; }
    /// None while a picture is being painted, or when no day is left to come.
    void CollectNotificationData(std::vector<NotificationData>& list) override;

private:
    Inject<IDailyBonusController> _controller;
    Inject<ILocalizationService> _localization;
    Inject<ICoreGameplayController> _coreGameplay;
};

/// Registers the reminder of the next day with the scheduler.
class TryScheduleDailyBonusNotification final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<NotificationScheduler> _scheduler;
    Inject<DailyBonusNotificationProvider> _provider;
};

/// A state of a tutorial or scenario graph that opens the calendar, the first day's included: the daily gifts' lesson
/// is the only way to the first day. It leaves its state to the graph.
class ShowDailyBonusesWindowAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
};

} // namespace TansyBrook
