#pragma once

#include "defs/adventures/adventure_event_def.h"
#include "model/liveops/events_data.h"

namespace TansyBrook {

/// A running adventure event, and what the adventure's widget and event windows bind to.
class AdventureEventData final : public EventDataBase, public IAdventureEventData {
public:
    AdventureEventData(int endTime, Ref<EventRecordDef> recordDef, Ref<AdventureEventDef> eventDef);
    AdventureEventData(const AdventureEventSave& save, Ref<EventRecordDef> recordDef, Ref<AdventureEventDef> eventDef);

    const Ref<AdventureEventDef>& Def() const { return _def; }
    /// Whether the event stays on once its time runs out. True from the start; cleared when the adventure was
    /// finished through its final quest, or has no consolation to pay.
    bool CanBeContinued() const { return _canBeContinued; }
    void SetCanBeContinued(bool canBeContinued) { _canBeContinued = canBeContinued; }
    /// The time ran out and the event went on.
    bool IsDurationExpired() const { return EndTime() == -1; }

    void Save(EventsSave& save) const override;

private:
    Ref<AdventureEventDef> _def;
    bool _canBeContinued = true;
};

} // namespace TansyBrook
