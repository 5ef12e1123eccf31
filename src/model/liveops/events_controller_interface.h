// The timed events as the features before the scheduler see them; the events controller binds it.
#pragma once

#include <string>
#include <vector>

#include "defs/liveops/events_def.h"
#include "model/liveops/events_data.h"

namespace TansyBrook {

/// The timed events as windows, widgets and steps see them.
class IEventsController : public virtual Object {
public:
    /// Ends what is over, starts what is due, group by group, and arms each running event's end timer.
    virtual void UpdateEvents() = 0;
    /// Lets the event's kind complete it (an offer buys its product). Throws when the event is not running.
    virtual void TryCompleteEvent(const std::string& eventId, CompleteEventCallback onComplete,
                                  CompleteEventFailCallback onFail) = 0;
    /// Completes the running event, saves and updates. Throws when it is not running.
    virtual void CompleteEvent(const std::string& eventId) = 0;
    /// Ends the running event now, and starts nothing. Throws when it is not running.
    virtual void ExpireEvent(const std::string& eventId) = 0;
    /// The ids of the running events whose records ask analytics to follow them.
    virtual std::vector<std::string> GetTrackingEvents() const = 0;
    /// Forgets every running event and the whole history, then updates.
    virtual void ResetEvents() = 0;
    /// The running event ends no more by time. Throws when it is not running.
    virtual void RemoveEndTimeSchedule(const std::string& eventId) = 0;
    /// In the order they started.
    virtual std::vector<Ref<IEventData>> RunningEvents() const = 0;

    /// The running events of the kind `T`, in order.
    template <class T>
    std::vector<Ref<T>> GetEvents() const {
        std::vector<Ref<T>> events;
        for (const Ref<IEventData>& event : RunningEvents()) {
            if (const Ref<T> typed = event.template As<T>())
                events.push_back(typed);
        }
        return events;
    }
    /// The first running event of the kind `T`, or none.
    template <class T>
    Ref<T> GetEvent() const {
        for (const Ref<IEventData>& event : RunningEvents()) {
            if (const Ref<T> typed = event.template As<T>())
                return typed;
        }
        return nullptr;
    }

    /// After every update, and after an event is expired by its id.
    Event<> OnEventsUpdatedEvent;
};

} // namespace TansyBrook
