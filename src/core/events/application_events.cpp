/*
 * Relays the running game's pause, focus and quit signals to the provider's own events, logging
 * each one on the way.
 */
#include "core/events/application_events.h"

#include "core/application_state.h"
#include "core/logging/log.h"
#include "engine/game.h"
#include "runtime/text/format.h"

namespace TansyBrook {
namespace {

void Forward(std::string_view name, const Event<bool>& event, bool value) {
    // Traced before the check, so the log also shows signals that are dropped. A dropped one is
    // not queued or replayed later.
    Log::Trace(Format("{0}, {1}, {2}", name, ApplicationState::IsInitComplete(), value));
    if (ApplicationState::IsInitComplete())
        event.Raise(value);
}

} // namespace

void EngineEventProvider::Setup() {
    Game& game = Game::Current();
    game.PauseChanged.Subscribe(this, [this](bool paused) { Forward("PauseChanged", ApplicationPaused, paused); });
    game.FocusChanged.Subscribe(this, [this](bool focused) { Forward("FocusChanged", ApplicationFocused, focused); });
    // Quitting is passed on even during start-up.
    game.Quitting.Subscribe(this, [this] {
        Log::Trace("Quitting");
        ApplicationQuit.Raise();
    });
}

} // namespace TansyBrook
