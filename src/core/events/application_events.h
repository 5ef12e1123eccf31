#pragma once

#include "runtime/objects/event.h"

namespace TansyBrook {

/// The application's life as services see it. Pause and focus are held back until the start-up is complete.
class IApplicationEventProvider : public virtual Object {
public:
    Event<bool> ApplicationPaused;
    Event<bool> ApplicationFocused;
    Event<> ApplicationQuit;
};

/// Logs the events of the running game and passes them on.
class EngineEventProvider final : public IApplicationEventProvider {
    void Setup() override;
};

} // namespace TansyBrook
