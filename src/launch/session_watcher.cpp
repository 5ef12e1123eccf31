/*
 * Turns launch, pause, resume and quit into session starts and ends, each told first to the player
 * controller and then to analytics. Setup subscribes to the game's events, but nothing is reported
 * until Activate has counted the launch and opened the first session. The start time and the
 * accumulated time together give a session time that leaves out finished pauses.
 */
#include "launch/session_watcher.h"

#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "core/time/time_provider.h"
#include "engine/game.h"
#include "model/player/player_controller.h"
#include "persistence/storage/key_value_storage.h"
#include "runtime/types/container.h"

namespace TansyBrook {

namespace {

constexpr std::string_view SessionIndexKey = "SessionWatcher.SessionIndex";

} // namespace

void SessionWatcher::Setup() {
    Game::Current().PauseChanged.Subscribe(this, &SessionWatcher::OnPauseChanged);
    Game::Current().Quitting.Subscribe(this, [this] {
        if (_activated)
            EndSession("quit");
    });
}

int SessionWatcher::SessionIndex() const {
    return _storage->GetInt(SessionIndexKey).value_or(0);
}

int SessionWatcher::SessionTime() const {
    // Started at 100, paused at 160 and resumed at 200, the time at 230 is 60 + 230 - 200 = 90.
    return _activated ? _accumulatedSessionTime + _time->GetUtcTime() - _startSessionTime : 0;
}

void SessionWatcher::Activate() {
    _storage->SetInt(SessionIndexKey, SessionIndex() + 1);
    StartSession("launch");
    // Set last, so SessionTime still gives 0 while the launch's start is being sent.
    _activated = true;
}

void SessionWatcher::OnPauseChanged(bool isPaused) {
    if (!_activated)
        return;
    if (isPaused) {
        // Must come before the start moves, since SessionTime counts from the old one.
        _accumulatedSessionTime = SessionTime();
        _startSessionTime = _time->GetUtcTime();
        EndSession(_trigger);
    } else {
        StartSession(_trigger);
        ResetTrigger();
    }
}

void SessionWatcher::StartSession(const std::string& trigger) {
    _startSessionTime = _time->GetUtcTime();
    _playerController->StartSession();
    _analytics->SendEvent<SessionStartEvent>(trigger);
}

void SessionWatcher::EndSession(const std::string& trigger) {
    _playerController->EndSession();
    _analytics->SendEvent<SessionEndEvent>(trigger);
}

void InstallSessions(Container& container) {
    container.Bind<SessionWatcher>().As<ISessionWatcher>();
}

} // namespace TansyBrook
