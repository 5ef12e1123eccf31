#include "liveops/offers/auto_offer_popups.h"

#include <algorithm>

#include "adventures/loading/adventure_loader.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "liveops/events/events_controller.h"
#include "liveops/offers/offer_widgets.h"
#include "liveops/offers/offer_windows.h"
#include "main_screen/main_screen.h"
#include "model/liveops/events_steps.h"
#include "model/liveops/offer_event_data.h"
#include "model/quests/tutorials_interface.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "quests/scenarios/quest_player.h"
#include "quests/scenarios/scenarios_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(LoopedTask) {}
DESCRIBE(AutoOfferPopupController) {}

void LoopedTask::SetEnabled(bool isEnabled) {
    if (isEnabled == _isEnabled)
        return;
    _isEnabled = isEnabled;
    if (isEnabled)
        Start();
    else
        Cancel();
}

void LoopedTask::Start() {
    Cancel();
    if (ResetTimerOnEnable && !_isEnabled)
        return;
    StartTask();
}

void LoopedTask::StartTask() {
    _cts.emplace();
    _updateTask = Loop(_cts->Token());
}

void LoopedTask::ResetTimer() {
    Cancel();
    if (_isEnabled)
        StartTask();
}

void LoopedTask::Cancel() {
    if (_cts)
        _cts->Cancel();
    _cts.reset();
    _updateTask = {};
}

void LoopedTask::Invoke() {
    if (_callback)
        _callback();
}

void LoopedTask::Dispose() {
    Cancel();
}

Task<> LoopedTask::Loop(CancellationToken token) {
    // A cancelled wait makes no call, so that a reset timer's next call comes a full delay later.
    while (!token.IsCancelled()) {
        if (co_await WasCancelled(Delay(DelaySeconds, token)))
            co_return;
        Invoke();
    }
}

void AutoOfferPopupController::Setup() {
    _loopedTask = New<LoopedTask>(_delaySeconds, true, Callback<void()>(this, &AutoOfferPopupController::OnTick));
    _eventsController->OnEventsUpdatedEvent.Subscribe(this, &AutoOfferPopupController::UpdateEventsCache);
    _adventureLoader->LoadStateProperty->OnChange.Subscribe(this,
                                                            &AutoOfferPopupController::OnAdventureLoadStateChanged);
}

void AutoOfferPopupController::Dispose() {
    _loopedTask->Dispose();
    _eventsController->OnEventsUpdatedEvent.UnsubscribeAll(this);
    if (const Ref<AdventureLoader> loader = _adventureLoader.Get())
        loader->LoadStateProperty->OnChange.UnsubscribeAll(this);
}

bool AutoOfferPopupController::IsEnabled() const {
    return _loopedTask->IsEnabled();
}

void AutoOfferPopupController::SetEnabled(bool isEnabled) {
    _loopedTask->SetEnabled(isEnabled);
}

const std::vector<Ref<OfferEventData>>& AutoOfferPopupController::GetEvents() {
    if (!_eventsCache)
        UpdateEventsCache();
    return *_eventsCache;
}

void AutoOfferPopupController::UpdateEventsCache() {
    _eventsCache.emplace();
    for (const Ref<OfferEventData>& offer : _eventsController->GetEvents<OfferEventData>()) {
        if (offer->CheckPlacement(std::string(MetaPlacement)))
            _eventsCache->push_back(offer);
    }
}

bool AutoOfferPopupController::CanForcePopup() const {
    // The HUD is no window here, so the bare main screen counts one; what matters is that it is up. A window opened
    // while the store can't sell would show no prices and count a showing for nothing.
    // A picture started from an offer's window while a queue still waited for that window leaves the rest of the
    // queue, which switches the pop-ups on, to run over the painting.
    return _inAppsController->IsReady() && !_scenariosController->IsPlaying() && !_questPlayer->IsPlaying() &&
           !_tutorials->IsPlaying() && _windowManager->GetWindow<MainScreen>() && !_lobby->CurrentColoring &&
           _adventureLoader->LoadState() == AdventureLoadState::Unloaded;
}

void AutoOfferPopupController::OnTick() {
    Check();
}

void AutoOfferPopupController::OnAdventureLoadStateChanged() {
    // Back from an adventure, the offers that fell due while it ran may show.
    if (_adventureLoader->LoadState() == AdventureLoadState::Unloaded)
        Check();
}

Task<> AutoOfferPopupController::Check() {
    if (_isShowingPopups)
        co_return;
    const std::vector<Ref<OfferEventData>> offers = GetEvents();
    if (offers.empty())
        co_return;
    _isShowingPopups = true;
    try {
        if (co_await ShowPopups(offers))
            _loopedTask->ResetTimer();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _isShowingPopups = false;
}

bool AutoOfferPopupController::IsRunning(const Ref<OfferEventData>& offerEvent) const {
    const std::vector<Ref<IEventData>> running = _eventsController->RunningEvents();
    return std::ranges::any_of(running, [&](const Ref<IEventData>& event) { return event == offerEvent; });
}

Task<bool> AutoOfferPopupController::ShowPopups(std::vector<Ref<OfferEventData>> offerEvents) {
    bool isShown = false;
    for (const Ref<OfferEventData>& offer : offerEvents) {
        if (!IsEnabled())
            break;
        // The cache is rebuilt only when the events are updated, so it may still hold an offer that has ended.
        if (!IsRunning(offer))
            continue;
        const int now = _timeProvider->GetUtcTime();
        if (!IsOfferPopupDue(*offer, now, true))
            continue;
        if (!CanForcePopup())
            break;
        isShown = true;
        offer->IncrementDisplaysCounter(now);
        const Ref<IOfferEventWindow> window =
            co_await OfferEventWindowsHelper::ShowOfferWindow(offer, true, "auto", _windowsService.Get());
        co_await window->UntilResult();
        co_await Delay(PauseBetweenPopups);
    }
    co_return isShown;
}

namespace {

class EventsSteps final : public IEventsSteps {
public:
    Ref<AsyncInitializationTask> UpdateEvents(Container& container) const override {
        return container.Create<UpdateEventsTask>();
    }
    Ref<AsyncInitializationTask> ShowOffers(Container& container, std::string placement) const override {
        return container.Create<ShowOffersWindowTask>(std::move(placement));
    }
};

} // namespace

void InstallOffers(Container& container) {
    container.Bind<AutoOfferPopupController>();
    container.Bind<EventsSteps>().As<IEventsSteps>();
    InstallOfferScreens(container);
}

} // namespace TansyBrook
