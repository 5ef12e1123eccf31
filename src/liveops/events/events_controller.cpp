/*
 * Runs the life of the timed events. UpdateEvents ends or continues those that are due, lets the
 * groups start new ones and arms a timer for those with an end; purchases and completion requests
 * act on single events in between. The running list in EventsData is the shared state, and
 * EventsTracker mirrors it through the list's signals. An event that ends goes through Expire or
 * Remove, which write separate histories. While a completion is in progress, a flag keeps the
 * purchase handler from completing the offer a second time.
 */
#include "liveops/events/events_controller.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/analytics_service.h"
#include "analytics/events/offer_events.h"
#include "binding/collection.h"
#include "core/logging/log.h"
#include "core/time/time_provider.h"
#include "core/time/time_scheduler.h"
#include "defs/game_def.h"
#include "defs/liveops/story_book_offer_event_def.h"
#include "defs/records/in_apps_def.h"
#include "liveops/events/adventure_events_controller.h"
#include "model/liveops/events_data.h"
#include "monetisation/in_apps/game_reward_applier.h"
#include "monetisation/in_apps/in_app_service.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

bool IsOffer(const IEventData& event) {
    return event.RecordDef()->Event->OfferProductId().has_value();
}

/// A story book's start and completion are steps of its funnel too.
void SendStoryStep(IAnalyticsService& analytics, const IEventData& event, StoryPicturesEvent::Step step,
                   StoryPicturesEvent::Pack pack) {
    // Other kinds of event fail the cast and send nothing, so callers need not check.
    if (const auto storyBook = event.RecordDef()->Event.As<StoryBookOfferEventDef>())
        analytics.SendEvent<StoryPicturesEvent>(storyBook->AnalyticsId, step, pack);
}

} // namespace

EventsTracker::EventsTracker(Ref<EventsData> eventsData) : _eventsData(std::move(eventsData)) {
    // No event has the index -1, so this first pass takes the whole list; the subscriptions below
    // keep the set current from there.
    Rebuild(-1);
    const Ref<Collection<IEventData>>& events = _eventsData->Events;
    events->OnItemInsert.Subscribe(this, [this](int, const Ref<IContext>& item) {
        if (const auto event = item.As<IEventData>(); event && event->RecordDef()->IsTracking)
            _trackingEvents.insert(event->RecordDef()->Id);
    });
    // Told before the event leaves the list, so it is left out by its index.
    events->OnItemRemove.Subscribe(this, [this](int index) { Rebuild(index); });
    events->OnItemsClear.Subscribe(this, [this] { _trackingEvents.clear(); });
}

void EventsTracker::Rebuild(int removedIndex) {
    _trackingEvents.clear();
    int index = 0;
    for (const Ref<IEventData>& event : *_eventsData->Events) {
        // The increment stands before the &&, so untracked events move the index on too and it
        // stays equal to the place in the list. With A, B and C running and index 1 removed, A and
        // C are looked at.
        if (index++ != removedIndex && event->RecordDef()->IsTracking)
            _trackingEvents.insert(event->RecordDef()->Id);
    }
}

void EventsTracker::Dispose() {
    const Ref<Collection<IEventData>>& events = _eventsData->Events;
    events->OnItemInsert.UnsubscribeAll(this);
    events->OnItemRemove.UnsubscribeAll(this);
    events->OnItemsClear.UnsubscribeAll(this);
}

void EventsController::Setup() {
    _timeScheduler = New<CoroutineTimeScheduler>();
    _eventsTracker = New<EventsTracker>(_eventsData.Get());
    // The applier pays a product before any offer that sells it is completed, so it must hear the store first.
    _rewardApplier.Get();
    _inAppService->ProductPurchased.Subscribe(this, &EventsController::OnProductPurchased);
}

void EventsController::Dispose() {
    _inAppService->ProductPurchased.UnsubscribeAll(this);
    _eventsTracker->Dispose();
}

int EventsController::Now() const {
    return _timeProvider->GetUtcTime();
}

const EventsDef& EventsController::Def() const {
    return *_gameDef->Events;
}

// Returned by value, so a loop over the result can expire or complete events without disturbing
// its own iteration.
std::vector<Ref<IEventData>> EventsController::RunningEvents() const {
    return _eventsData->Events->Items();
}

// An id that is not running throws here, so the public calls that name an event fail before they
// change anything.
Ref<IEventData> EventsController::GetRunningEvent(const std::string& eventId) const {
    if (Ref<IEventData> event = _eventsData->FindEvent(eventId))
        return event;
    throw std::runtime_error("Can't find event " + eventId);
}

void EventsController::UpdateEvents() {
    const int now = Now();
    // Gathered first and acted on afterwards, so that the whole list is judged by one reading of
    // the clock.
    std::vector<Ref<IEventData>> due;
    for (const Ref<IEventData>& event : RunningEvents()) {
        const EventRecordDef& record = *event->RecordDef();
        const int end = event->EndTime();
        // An end of 0 means no end. The comparison is strict: an event that ends at 100 is kept at
        // 100 and due at 101. A failed restriction makes an event due as well, unless its record
        // ignores restrictions once active.
        if ((end > 0 && end < now) ||
            (!record.IgnoreRestrictionWhenActive && !RestrictionDefUtils::IsPasses(record.Restriction)))
            due.push_back(event);
    }
    // The predicate does the continuing itself: an event that it continues drops out of the list
    // and so escapes Expire below.
    std::erase_if(due, [this](const Ref<IEventData>& event) {
        const auto continuable = event->RecordDef()->Event.As<IContinuableEventDef>();
        if (!continuable || !continuable->CanBeContinued(Now(), event))
            return false;
        continuable->Continue(Now(), event);
        return true;
    });
    // Ended events must leave before the spawn, which counts what is still running in a group and
    // would otherwise find their places taken.
    for (const Ref<IEventData>& event : due)
        Expire(event);
    for (const Ref<IEventData>& event : SpawnNewEvents(Now()))
        AddSpawnedEvent(event);
    // Read from the list again, so events that were started just above are checked too.
    for (const Ref<IEventData>& event : RunningEvents()) {
        if (event->NeedToRemove())
            Expire(event);
    }
    // Timers come after every change to the list, and listeners last, so that they find the update
    // finished.
    RestartEventTimers();
    OnEventsUpdatedEvent.Raise();
}

// Only proposes events: the groups choose among their candidates, and the caller puts the result
// on the running list.
std::vector<Ref<IEventData>> EventsController::SpawnNewEvents(int now) const {
    OrderedMap<std::string, std::vector<Ref<IEventData>>> running;
    for (const Ref<IEventData>& event : RunningEvents())
        running[event->RecordDef()->GroupId].push_back(event);

    OrderedMap<std::string, std::vector<EventCandidate>> candidates;
    for (const Ref<EventRecordDef>& record : Def().Records) {
        // A record whose event is already running is no candidate, which keeps one event per id;
        // the timers and the history are keyed by that id.
        if (_eventsData->FindEvent(record->Id) || !RestrictionDefUtils::IsPasses(record->Restriction))
            continue;
        if (const std::optional<ScheduleResult> schedule = record->Schedule->IsPasses(now))
            candidates[record->GroupId].push_back({record, *schedule});
    }

    std::vector<Ref<IEventData>> spawned;
    for (const auto& [groupId, groupCandidates] : candidates) {
        const Ref<EventGroupDef>* group = Def().Groups.Find(groupId);
        if (!group) {
            Log::Error("[EventsController] No group \"" + groupId + "\" for the event " +
                       groupCandidates.front().Record->Id);
            // A record with an unknown group costs only that group's candidates; the other groups
            // still get their turn.
            continue;
        }
        const std::vector<Ref<IEventData>> events = (*group)->SpawnEvents(running.GetOr(groupId), groupCandidates, now);
        spawned.insert(spawned.end(), events.begin(), events.end());
    }
    return spawned;
}

void EventsController::AddSpawnedEvent(const Ref<IEventData>& event) {
    // Listed before OnEventStarted, so that the definition's hook finds the event among the
    // running ones.
    _eventsData->Events->Add(event);
    SendActive(*event, true);
    event->RecordDef()->Event->OnEventStarted(event);
    SendAction(*event, true);
    SendStoryStep(*_analytics, *event, StoryPicturesEvent::Step::Activation_by_calendar,
                  StoryPicturesEvent::Pack::trial);
}

// The caller must hold its own reference, since the event is still used here after the list has
// let go of it. Unlike Remove, this also runs the definition's hook and sends the closing action.
void EventsController::Expire(const Ref<IEventData>& event) {
    const std::string& id = event->RecordDef()->Id;
    _eventsData->Events->Remove(event);
    SendActive(*event, false);
    _timeScheduler->RemoveTask(id);
    _eventsData->ExpiredEvents.push_back(id);
    _eventsData->ExpireTime.Set(id, Now());
    event->RecordDef()->Event->OnEventRemoved(event);
    SendAction(*event, false);
}

// The hook, the save and the closing action are left to the callers, because OnCompleted has to
// run its callback between the removal and the hook.
void EventsController::Remove(const Ref<IEventData>& event) {
    const std::string& id = event->RecordDef()->Id;
    _timeScheduler->RemoveTask(id);
    _eventsData->Events->Remove(event);
    SendActive(*event, false);
    _eventsData->CompletedEvents.push_back(id);
    _eventsData->CompleteTime.Set(id, Now());
}

void EventsController::RestartEventTimers() {
    const int now = Now();
    for (const Ref<IEventData>& event : RunningEvents()) {
        const std::string& id = event->RecordDef()->Id;
        // Dropping the old task first leaves at most one timer per id, armed with the current end.
        _timeScheduler->RemoveTask(id);
        // An event without an end gets no timer. With an end of 500 and a clock of 380 the delay
        // is 120.
        if (event->EndTime() >= 1)
            _timeScheduler->AddTask(id, event->EndTime() - now, {this, [this, event, now] { OnTimer(event, now); }});
    }
}

void EventsController::OnTimer(Ref<IEventData> event, int armedAt) {
    // An event that a reset took away keeps its timer until an update arms its id again; firing first, it is still
    // recorded as expired.
    const auto continuable = event->RecordDef()->Event.As<IContinuableEventDef>();
    if (continuable && continuable->CanBeContinued(armedAt, event))
        continuable->Continue(armedAt, event);
    else
        Expire(event);
}

void EventsController::CompleteEvent(const std::string& eventId) {
    const Ref<IEventData> event = GetRunningEvent(eventId);
    Remove(event);
    event->RecordDef()->Event->OnEventRemoved(event);
    // Saved after the hook, so that the completion and what the hook changed are stored together.
    _gameStateController->Save(true);
    SendAction(*event, false);
    SendStoryStep(*_analytics, *event, StoryPicturesEvent::Step::Stories_tab_activated,
                  StoryPicturesEvent::Pack::free_bonus);
    // The place in the group is free now, so a successor can start at once.
    UpdateEvents();
}

void EventsController::TryCompleteEvent(const std::string& eventId, CompleteEventCallback onComplete,
                                        CompleteEventFailCallback onFail) {
    // An event that is not running throws to the caller, before the flag is set and without a call
    // to onFail.
    const Ref<IEventData> event = GetRunningEvent(eventId);
    // Set before the attempt, as the store may announce the purchase before either callback runs.
    _isCompletionInProgress = true;
    try {
        event->RecordDef()->Event->TryCompleteEvent(
            event,
            {this,
             [this, event, onComplete](Ref<ICompleteEventResult> result) { OnCompleted(event, onComplete, result); }},
            {this, [this, onFail](CompleteEventFailReason reason) { OnCompleteFailed(onFail, reason); }});
    } catch (const std::exception& error) {
        // Left set, the flag would keep every later purchase from completing its offer until the next start.
        Log::Error("[EventsController] Can't complete event " + eventId + ": " + error.what());
        // A failure already reported has cleared the flag, so onFail is not called twice for one
        // attempt.
        if (_isCompletionInProgress)
            OnCompleteFailed(onFail, CompleteEventFailReason::Unknown);
    }
}

void EventsController::OnCompleted(const Ref<IEventData>& event, const CompleteEventCallback& onComplete,
                                   const Ref<ICompleteEventResult>& result) {
    Remove(event);
    onComplete(result);
    event->RecordDef()->Event->OnEventRemoved(event);
    _gameStateController->Save(true);
    // Held until the callback, the hook and the save are done, so a purchase announced during them
    // is ignored by OnProductPurchased.
    _isCompletionInProgress = false;
    SendAction(*event, false);
    UpdateEvents();
}

void EventsController::OnCompleteFailed(const CompleteEventFailCallback& onFail, CompleteEventFailReason reason) {
    // Cleared before the callback: if onFail starts another attempt, clearing afterwards would
    // wipe the flag of the new one.
    _isCompletionInProgress = false;
    onFail(reason);
}

void EventsController::ExpireEvent(const std::string& eventId) {
    // No update follows, so nothing takes the event's place until the next UpdateEvents; listeners
    // are still told.
    Expire(GetRunningEvent(eventId));
    OnEventsUpdatedEvent.Raise();
}

void EventsController::RemoveEndTimeSchedule(const std::string& eventId) {
    const Ref<IEventData> event = GetRunningEvent(eventId);
    if (event->EndTime() == 0)
        return;
    // Both steps are needed: with the end time left in place, the next RestartEventTimers would
    // arm the event again.
    event->ResetEndTime();
    _timeScheduler->RemoveTask(eventId);
}

std::vector<std::string> EventsController::GetTrackingEvents() const {
    const std::set<std::string>& ids = _eventsTracker->GetTrackingEvents();
    return {ids.begin(), ids.end()};
}

void EventsController::ResetEvents() {
    _eventsData->ExpiredEvents.clear();
    // Cleared in one go, without Expire: no hooks run, no analytics are sent and no history is
    // written for these events.
    _eventsData->Events->Clear();
    _eventsData->CompletedEvents.clear();
    _eventsData->CompleteTime = {};
    _eventsData->ExpireTime = {};
    UpdateEvents();
}

// Skips the restriction and the schedule, but the group still decides, and its refusal returns
// null. An unknown group throws here, where the regular spawn logs it and goes on.
Ref<IEventData> EventsController::ForceSpawnEvent(const Ref<EventRecordDef>& record) {
    const int now = Now();
    const Ref<EventGroupDef>* group = Def().Groups.Find(record->GroupId);
    if (!group)
        throw std::runtime_error("No group \"" + record->GroupId + "\" for the event " + record->Id);
    std::vector<Ref<IEventData>> running;
    for (const Ref<IEventData>& event : RunningEvents()) {
        if (event->RecordDef()->GroupId == record->GroupId)
            running.push_back(event);
    }
    // Bought, the event runs whether or not its schedule is open now; it loses its end time at once anyway.
    const EventCandidate candidate{record, record->Schedule->IsPasses(now).value_or(ScheduleResult())};
    const std::vector<Ref<IEventData>> spawned = (*group)->SpawnEvents(running, {candidate}, now);
    if (spawned.empty()) {
        Log::TraceImportant("[EventsController] The group " + record->GroupId + " can't start " + record->Id + " now");
        return nullptr;
    }
    AddSpawnedEvent(spawned.front());
    // AddSpawnedEvent arms no timer, so it is done here.
    RestartEventTimers();
    return spawned.front();
}

void EventsController::OnProductPurchased(const InAppProduct& product, bool) {
    // The completion under way will take the event off the list itself.
    if (_isCompletionInProgress)
        return;
    const Ref<ProductDef> def = _inAppsController->FindProductBySku(product.ProductId);
    if (!def || def->Type != ProductType::NonConsumable)
        return;
    // An event that sells nothing has an empty optional, which equals no id.
    const auto sells = [&def](const EventRecordDef& record) { return record.Event->OfferProductId() == def->Id; };
    for (const Ref<IEventData>& event : RunningEvents()) {
        if (!sells(*event->RecordDef()))
            continue;
        // An offer that stays open after its purchase loses only its end time; another kind is
        // completed. Only the first running event that sells the product is handled.
        if (event->RecordDef()->Event->IsKeptOpenByPurchase())
            RemoveEndTimeSchedule(event->RecordDef()->Id);
        else
            CompleteEvent(event->RecordDef()->Id);
        return;
    }
    // Nothing running sells the product. If a record that stays open does, its event is started
    // now and stripped of its end; one that was already completed is not started again.
    for (const Ref<EventRecordDef>& record : Def().Records) {
        if (!record->Event->IsKeptOpenByPurchase() || !sells(*record))
            continue;
        if (std::ranges::find(_eventsData->CompletedEvents, record->Id) == _eventsData->CompletedEvents.end()) {
            if (const Ref<IEventData> event = ForceSpawnEvent(record))
                RemoveEndTimeSchedule(record->Id);
        }
        return;
    }
}

void EventsController::SendActive(const IEventData& event, bool isActive) {
    const EventRecordDef& record = *event.RecordDef();
    // Sent for events that sell nothing too, with a blank product id, whereas SendAction is for
    // offers only.
    _analytics->SendEvent<OfferActiveEvent>(record.Id, isActive, record.Event->OfferProductId().value_or(""));
}

void EventsController::SendAction(const IEventData& event, bool isStart) {
    if (IsOffer(event))
        _analytics->SendEvent<ActionEvent>(event.RecordDef()->Id, isStart ? ActionEvent::StatusType::StartAction
                                                                          : ActionEvent::StatusType::EndAction);
}

Task<> UpdateEventsTask::RunAsync(Any, ProgressCallback) {
    // First, so that an adventure event without a consolation to pay ends with its time.
    _adventureEventsController->UpdateEvents();
    _eventsController->UpdateEvents();
    co_return;
}

void InstallEvents(Container& container) {
    // Eager, so that it hears purchases even before anything asks for it.
    container.Bind<EventsController>().As<IEventsController>().Eager();
    container.Bind<AdventureEventsController>().As<IAdventureEventsController>();
}

} // namespace TansyBrook
