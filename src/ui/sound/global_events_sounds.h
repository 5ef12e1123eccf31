#pragma once

#include "engine/scene/component.h"

namespace TansyBrook {

class IGlobalEventsService;

/// Starts the music and the ambience, and keeps their states in step with the game's global events. There is one, on a
/// root object that lasts the whole run.
class GlobalEventsSounds : public Component {
private:
    void Setup() override;
    void OnEnable() override;

    Inject<IGlobalEventsService> _eventsService;
};

} // namespace TansyBrook
