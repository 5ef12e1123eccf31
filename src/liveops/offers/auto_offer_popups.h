// The offers that open by themselves on the main screen.
#pragma once

#include <optional>
#include <vector>

#include "runtime/tasks/cancellation.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureLoader;
class IEventsController;
class IQuestPlayer;
class IScenariosController;
class ITutorials;
class ITimeProvider;
class IWindowsService;
class InAppsController;
class LobbyData;
class OfferEventData;
class WindowManager;

/// Calls back every `DelaySeconds` of game time while enabled.
class LoopedTask : public virtual Object {
public:
    LoopedTask(double delaySeconds, bool resetTimerOnEnable, Callback<void()> callback)
        : DelaySeconds(delaySeconds), ResetTimerOnEnable(resetTimerOnEnable), _callback(std::move(callback)) {}

    bool IsEnabled() const { return _isEnabled; }
    /// Starts the loop when enabled, and stops it when disabled; the same value again does nothing.
    void SetEnabled(bool isEnabled);
    /// Drops a running loop; with `ResetTimerOnEnable`, starts a new one only when enabled.
    void Start();
    void StartTask();
    /// The next call comes a full delay from now, when enabled.
    void ResetTimer();
    void Cancel();
    virtual void Invoke();
    void Dispose() override;

    const double DelaySeconds;
    const bool ResetTimerOnEnable;

private:
    Task<> Loop(CancellationToken token);

    Callback<void()> _callback;
    std::optional<CancellationSource> _cts;
    Task<> _updateTask;
    bool _isEnabled = false;
};

/// While enabled, checks once a second whether a running offer of the main screen is due to open by itself, and then
/// shows the due ones one after another, when nothing else holds the screen.
class AutoOfferPopupController final : public virtual Object {
public:
    static constexpr char MetaPlacement[] = "Meta";
    static constexpr double PauseBetweenPopups = 0.25;

    explicit AutoOfferPopupController(double delaySeconds = 1) : _delaySeconds(delaySeconds) {}

    bool IsEnabled() const;
    void SetEnabled(bool isEnabled);
    /// The running offers of the main screen as of the last update of the events.
    const std::vector<Ref<OfferEventData>>& GetEvents();
    /// Whether pop-ups may open now: the store is ready, nothing plays, the main screen is open and no adventure is
    /// loaded.
    bool CanForcePopup() const;
    void Dispose() override;

private:
    void Setup() override;
    void UpdateEventsCache();
    void OnTick();
    void OnAdventureLoadStateChanged();
    Task<> Check();
    /// Whether any window was shown.
    Task<bool> ShowPopups(std::vector<Ref<OfferEventData>> offerEvents);
    bool IsRunning(const Ref<OfferEventData>& offerEvent) const;

    Inject<ITimeProvider> _timeProvider;
    Inject<IWindowsService> _windowsService;
    Inject<IEventsController> _eventsController;
    LazyInject<WindowManager> _windowManager;
    Inject<IScenariosController> _scenariosController;
    Inject<IQuestPlayer> _questPlayer;
    Inject<ITutorials> _tutorials;
    LazyInject<InAppsController> _inAppsController;
    Inject<LobbyData> _lobby;
    Inject<AdventureLoader> _adventureLoader;
    double _delaySeconds;
    std::optional<std::vector<Ref<OfferEventData>>> _eventsCache;
    Ref<LoopedTask> _loopedTask;
    bool _isShowingPopups = false;
};

void InstallOffers(Container& container);

} // namespace TansyBrook
