#pragma once

#include "core/queues/async_initialization_task.h"
#include "model/happy_hours/happy_hours_data.h"
#include "runtime/types/container.h"

namespace TansyBrook {

class IAnalyticsService;
class IGameStateController;
class ITimeProvider;
class IWindowsService;

/// Starts happy hours and counts them down each frame on the device's local clock, which reads the game clock in the
/// device's time zone: a run keeps the end it was given when the zone changes. A run whose end passed while the game
/// was closed ends on the first tick after loading.
class HappyHoursController final : public IHappyHoursController, public ITickable {
public:
    static constexpr char ActionName[] = "HappyHours";

    bool TryStart() override;
    bool CheckActive() const override { return _data->IsActive(); }
    Ref<HappyHoursInstanceData> GetCurrent() const override { return _data->Current(); }
    int GetRemainingTime() const override;
    int RemainingTime() const override { return _remainingTime; }
    void Tick() override;

    /// The game clock shifted into the device's time zone.
    DateTime GetLocalTime() const;

private:
    void Setup() override;
    void OnDataRestored();

    Inject<HappyHoursData> _data;
    Inject<ITimeProvider> _time;
    // Looked up when first sent: the controller is made before the services that replace others.
    LazyInject<IAnalyticsService> _analytics;
    LazyInject<IGameStateController> _gameState;
    int _remainingTime = -1;
};

/// Starts the next run of happy hours when one is due, and announces it.
class TryStartHappyHoursTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IHappyHoursController> _controller;
    Inject<IWindowsService> _windows;
};

/// The controller, which ticks from the start, and the main screen's widget.
void InstallHappyHours(Container& container);

} // namespace TansyBrook
