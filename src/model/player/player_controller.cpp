/*
 * Tracks sessions and play time on the shared PlayerData, reading the clock in UTC seconds.
 * StartSession marks the beginning, and each update then adds only the time since the previous
 * one, so the total can be asked for at any moment without counting a second twice.
 */
#include "model/player/player_controller.h"

#include <stdexcept>

#include "core/time/time_provider.h"
#include "core/utils/app_build_info.h"
#include "model/player/player_data.h"
#include "runtime/text/text.h"

namespace TansyBrook {

void PlayerController::Initialize() {
    if (!_player->FirstLaunchVersion.Exists())
        _player->FirstLaunchVersion = Version(ApplicationVersion());
}

const std::string& PlayerController::GetName() const {
    return _player->Name;
}

void PlayerController::SetName(std::string_view name) {
    if (IsBlank(name))
        throw std::invalid_argument("Name can't be empty");
    _player->Name = Trim(name);
}

void PlayerController::StartSession() {
    // A repeated start must not move StartSessionTime, or the time already running would be lost.
    if (_player->IsInSession)
        return;
    const int now = _time->GetUtcTime();
    if (_player->FirstLaunchUtcTime == 0)
        _player->FirstLaunchUtcTime = now;
    _player->StartSessionTime = now;
    // Zero makes the first update of this session count from its start, not from an update in an
    // earlier session.
    _player->LastTotalGameDurationUpdateTime = 0;
    _player->IsInSession = true;
}

void PlayerController::EndSession() {
    if (_player->IsInSession)
        UpdateTotalGameDuration();
    _player->IsInSession = false;
}

void PlayerController::CountSessionTime() {
    if (_player->IsInSession)
        UpdateTotalGameDuration();
}

// Must run only within a session, which the callers here check. For a start at 1000, an update at
// 1060 adds 60 and the next at 1100 adds 40.
void PlayerController::UpdateTotalGameDuration() {
    const int now = _time->GetUtcTime();
    const int lastUpdate = _player->LastTotalGameDurationUpdateTime;
    _player->TotalGameDuration += now - (lastUpdate < 1 ? _player->StartSessionTime : lastUpdate);
    _player->LastTotalGameDurationUpdateTime = now;
}

int PlayerController::GetSessionDuration() const {
    return _player->IsInSession ? _time->GetUtcTime() - _player->StartSessionTime : 0;
}

int PlayerController::GetTotalGameDuration() {
    if (_player->IsInSession)
        UpdateTotalGameDuration();
    return _player->TotalGameDuration;
}

} // namespace TansyBrook
