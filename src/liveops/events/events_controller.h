#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/queues/async_initialization_task.h"
#include "defs/liveops/events_def.h"
#include "model/liveops/events_controller_interface.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class EventsData;
class GameDef;
class GameRewardApplier;
class IAdventureEventsController;
class IAnalyticsService;
class IEventData;
class IGameStateController;
class IInAppService;
class ITimeProvider;
class ITimeScheduler;
class InAppsController;
struct InAppProduct;

/// The ids of the running events whose records ask analytics to follow them, kept up to date with the running list.
class EventsTracker final : public virtual Object {
public:
    explicit EventsTracker(Ref<EventsData> eventsData);

    const std::set<std::string>& GetTrackingEvents() const { return _trackingEvents; }
    void Dispose() override;

private:
    /// From the running list, but for the event at `removedIndex`, which is on its way out.
    void Rebuild(int removedIndex);

    Ref<EventsData> _eventsData;
    std::set<std::string> _trackingEvents;
};

/// Starts and ends the timed events of the definitions on the game clock, and keeps their history in EventsData. A
/// non-consumable bought outside an offer's window completes the offer that sells it.
class EventsController final : public IEventsController {
public:
    void UpdateEvents() override;
    void TryCompleteEvent(const std::string& eventId, CompleteEventCallback onComplete,
                          CompleteEventFailCallback onFail) override;
    void CompleteEvent(const std::string& eventId) override;
    void ExpireEvent(const std::string& eventId) override;
    std::vector<std::string> GetTrackingEvents() const override;
    void ResetEvents() override;
    void RemoveEndTimeSchedule(const std::string& eventId) override;
    std::vector<Ref<IEventData>> RunningEvents() const override;

    bool IsCompletionInProgress() const { return _isCompletionInProgress; }
    void Dispose() override;

private:
    void Setup() override;
    int Now() const;
    const EventsDef& Def() const;
    Ref<IEventData> GetRunningEvent(const std::string& eventId) const;
    std::vector<Ref<IEventData>> SpawnNewEvents(int now) const;
    void AddSpawnedEvent(const Ref<IEventData>& event);
    void Expire(const Ref<IEventData>& event);
    /// Takes the event off the running list and records its completion.
    void Remove(const Ref<IEventData>& event);
    void RestartEventTimers();
    void OnTimer(Ref<IEventData> event, int armedAt);
    void OnCompleted(const Ref<IEventData>& event, const CompleteEventCallback& onComplete,
                     const Ref<ICompleteEventResult>& result);
    void OnCompleteFailed(const CompleteEventFailCallback& onFail, CompleteEventFailReason reason);
    void SendActive(const IEventData& event, bool isActive);
    void SendAction(const IEventData& event, bool isStart);
    Ref<IEventData> ForceSpawnEvent(const Ref<EventRecordDef>& record);
    void OnProductPurchased(const InAppProduct& product, bool needToTrack);

    Inject<EventsData> _eventsData;
    Inject<GameDef> _gameDef;
    Inject<ITimeProvider> _timeProvider;
    LazyInject<IGameStateController> _gameStateController;
    LazyInject<InAppsController> _inAppsController;
    Inject<IInAppService> _inAppService;
    Inject<GameRewardApplier> _rewardApplier;
    LazyInject<IAnalyticsService> _analytics;
    Ref<ITimeScheduler> _timeScheduler;
    Ref<EventsTracker> _eventsTracker;
    bool _isCompletionInProgress = false;
};

/// Brings the timed events up to date.
class UpdateEventsTask final : public AsyncInitializationTask {
public:
    Task<> RunAsync(Any args, ProgressCallback onProgressChanged) override;

private:
    Inject<IAdventureEventsController> _adventureEventsController;
    Inject<IEventsController> _eventsController;
};

void InstallEvents(Container& container);

} // namespace TansyBrook
