#include "ui/commands/level_commands.h"

#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "level/lobby_controller.h"
#include "level/start/continue_level_popup.h"
#include "level/start/start_game_window.h"
#include "level/story_game_mode.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> PlayLevelCommand::Execute() {
    try {
        const Ref<IGameMode> gameMode = _gameModes->Create(_level);
        // TODO(quests): offer the tutorial of the placement CoreStartWindow.
        const auto window = _windows->GetScreen<StartGameWindow>(gameMode, _level);
        window->WhenPlayed(_onPlay).WhenCancelled(_onCancel);
        co_await window->CreateActivateAndWaitWhileActive();
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

void StartLevelCommand::Execute() {
    _globalEvents->RaiseEvent(GlobalEventType::MetaEnded);
    // TODO(monetisation): pass a completion step that shows the advert "StartLevel" if the mode needs one.
    _lobby->StartGame(_gameMode);
}

void ShowContinueLevelPopupCommand::Execute() {
    if (_level)
        _windows->GetScreen<ContinueLevelPopup>(_level)->Activate();
}

void AbortGameCommand::Execute() {
    _lobby->EndGame(false, false);
    // TODO(monetisation): when the advert "EndLevelAbort" is available, leave after it.
    LeaveGame();
}

void AbortGameCommand::LeaveGame() {
    _lobby->UnloadGame();
}

} // namespace TansyBrook
