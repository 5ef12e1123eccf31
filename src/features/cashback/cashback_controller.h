#pragma once

#include <string>

#include "core/queues/async_initialization_task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CashbackData;
class EventScheduleDef;
class IAnalyticsService;
class IGameStateController;
class IGlobalEventsService;
class IMainScreenElementVisibilityListener;
class ITimeProvider;
class ITimeScheduler;
class CommandExecutor;
class IWindowsService;
class InAppsController;
class ResourcesData;
class RewardsController;
struct CashbackMilestoneDef;

class ICashbackController : public virtual Object {
public:
    /// Starts a period by the first schedule that passes, unless one runs.
    virtual Task<> TryStart() = 0;
    /// Shows the coupons credited since the window was last seen, and ends a period that is over.
    virtual Task<> TryProgress() = 0;
    /// Shows the window until nothing is left to count, paying each milestone that it reaches.
    virtual Task<> ShowWindow() = 0;
};

/// For testers.
class ICheatableCashbackController : public ICashbackController {
public:
    /// Starts by the first schedule, whether it passes or not; an error is logged.
    virtual void ForceStart() = 0;
    virtual void ForceEnd() = 0;
    /// Moves the end of the running period.
    virtual void SetEndTimeUtc(int seconds) = 0;
};

/// Runs cashback periods: purchases credit coupons while one runs, the window counts them against the milestones, and
/// this pays each milestone that the window reports and saves. It listens only while the main screen is up.
class CashbackController final : public ICheatableCashbackController {
public:
    static constexpr char TimerId[] = "Cashback";
    static constexpr char ActionName[] = "Cashback";

    Task<> TryStart() override;
    Task<> TryProgress() override;
    Task<> ShowWindow() override;
    void ForceStart() override;
    void ForceEnd() override;
    void SetEndTimeUtc(int seconds) override;

    bool IsShowingWindow() const { return _showingWindow; }

private:
    void EnsureInitialized();
    void DoSubscribe();
    void DoUnsubscribe();
    void ScheduleTimerEnd();
    void OnCouponsChanged();
    Task<> StartInternal(Ref<EventScheduleDef> schedule);
    Task<> ForceStartAsync();
    void TryEnd();
    void EndInternal();
    /// Pays the milestone and shows what it gave.
    Task<> PayMilestone(Ref<CashbackMilestoneDef> milestone);

    Inject<CashbackData> _data;
    Inject<ITimeProvider> _timeProvider;
    Inject<ResourcesData> _resourcesData;
    Inject<IGameStateController> _gameStateController;
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Inject<IMainScreenElementVisibilityListener> _mainScreenListener;
    Inject<RewardsController> _rewardsController;
    Inject<InAppsController> _inAppsController;
    Inject<IAnalyticsService> _analytics;
    Inject<IGlobalEventsService> _globalEvents;
    Ref<ITimeScheduler> _timeScheduler;
    bool _initialized = false;
    bool _showingWindow = false;
    bool _subscribed = false;
};

class TryStartCashbackTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ICashbackController> _controller;
};

class TryProgressCashbackTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<ICashbackController> _controller;
};

void InstallCashback(Container& container);

} // namespace TansyBrook
