#include "persistence/auto_saver.h"

#include "core/events/application_events.h"
#include "core/logging/log.h"
#include "model/player/player_controller.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

void AutoSaver::Setup() {
    _events->ApplicationQuit.Subscribe(this, &AutoSaver::OnApplicationQuit);
    _events->ApplicationPaused.Subscribe(this, &AutoSaver::OnApplicationPause);
}

void AutoSaver::Dispose() {
    if (!_events)
        return;
    _events->ApplicationQuit.UnsubscribeAll(this);
    _events->ApplicationPaused.UnsubscribeAll(this);
}

// The session's own end may come before or after these, depending on who heard the game first: the save counts the
// session's time itself.
void AutoSaver::OnApplicationPause(bool isPaused) {
    if (!_isEnabled || !isPaused)
        return;
    _player->CountSessionTime();
    _controller->Save(false);
}

void AutoSaver::OnApplicationQuit() {
    if (!_isEnabled)
        return;
    Log::Trace("Save progress");
    _player->CountSessionTime();
    _controller->Save(false);
}

} // namespace TansyBrook
