#pragma once

#include <string>

#include "defs/liveops/events_def.h"

namespace TansyBrook {

/// A timed event that offers one adventure. While it runs the adventure can be played; when its time runs out before
/// the adventure is finished, it stays on without an end until the player takes the consolation.
struct AdventureEventDef : EventDef, IContinuableEventDef {
    using EventDef::RestoreEvent;

    /// Runs from now to the schedule's time to end, and may go on past it.
    Ref<IEventData> CreateEvent(int currentTime, const Ref<EventRecordDef>& recordDef,
                                ScheduleResult schedule) const override;
    Ref<IEventData> RestoreEvent(const Ref<EventRecordDef>& recordDef, const AdventureEventSave& save) const override;
    /// Completes at once, with no result.
    void TryCompleteEvent(const Ref<IEventData>& eventData, CompleteEventCallback onComplete,
                          CompleteEventFailCallback onFail) const override;

    /// While the running adventure event allows it; the time does not count.
    bool CanBeContinued(int currentTime, const Ref<IEventData>& eventData) const override;
    /// The event stays without an end time (-1).
    void Continue(int currentTime, const Ref<IEventData>& eventData) const override;

    /// The id of the adventure that the event opens.
    std::string AdventureId;
};

} // namespace TansyBrook
