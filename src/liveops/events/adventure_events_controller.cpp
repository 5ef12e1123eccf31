#include "liveops/events/adventure_events_controller.h"

#include "adventures/controller/adventure_controller.h"
#include "defs/adventures/adventures_def.h"
#include "model/adventures/adventure_event_data.h"
#include "model/adventures/adventures_data.h"
#include "model/liveops/events_data.h"

namespace TansyBrook {

void AdventureEventsController::UpdateEvents() {
    for (const Ref<IEventData>& event : *_eventsData->Events) {
        const auto adventureEvent = event.As<AdventureEventData>();
        if (!adventureEvent)
            continue;
        const std::string& adventureId = adventureEvent->Def()->AdventureId;
        // While a level is loaded its adventure stays the current one, or the level's saves would go to another.
        const Ref<AdventureDef> def = _adventures->IsAdventureLoaded()
                                          ? _adventuresData->Def()->FirstOrDefault(adventureId)
                                          : _adventures->InitAdventure(adventureId)->Def;
        if (def->ConsolationReward.empty())
            adventureEvent->SetCanBeContinued(false);
    }
}

} // namespace TansyBrook
