// The events scheduler's companion for the adventure events, which it brings up to date before each update.
#pragma once

#include "runtime/types/inject.h"

namespace TansyBrook {

class AdventureController;
class AdventuresData;
class EventsData;

class IAdventureEventsController : public virtual Object {
public:
    /// An adventure event whose adventure has no consolation to pay stops going on past its time.
    virtual void UpdateEvents() = 0;
};

class AdventureEventsController final : public IAdventureEventsController {
public:
    void UpdateEvents() override;

private:
    Inject<EventsData> _eventsData;
    Inject<AdventureController> _adventures;
    Inject<AdventuresData> _adventuresData;
};

} // namespace TansyBrook
