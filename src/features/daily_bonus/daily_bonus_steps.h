#pragma once

#include "core/queues/async_initialization_task.h"
#include "engine/graphs/state_machine.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICoreGameplayController;
class IDailyBonusController;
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

/// Schedules the reminder of the next day.
// TODO(services/notifications): registers itself with the NotificationScheduler as a provider of one notification:
// none while the core gameplay is active or GetNextRewardDeviceTime() is none; otherwise the key
// "DailyBonus.NextRewardNotificationId", a random variant of "push.dailybonus.title" and "push.dailybonus.text", the
// channel "Gifts", no limit, at GetNextRewardDeviceTime(), priority 50.
class TryScheduleDailyBonusNotification final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;
};

/// A state of a tutorial or scenario graph that opens the calendar, the first day's included. It leaves its state to
/// the graph.
// TODO(quests/tutorial): the daily-bonus tutorial runs it.
class ShowDailyBonusesWindowAction final : public Engine::FsmStateAction {
public:
    void OnEnter() override;
};

} // namespace TansyBrook
