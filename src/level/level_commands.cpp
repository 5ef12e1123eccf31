/*
 * Carries the player between the meta game and a picture: the start window, the launch with its
 * advert, the offer to continue and the abort. Launch and abort both work through the lobby
 * controller, whose StartGame, EndGame and UnloadGame have to be called in that order.
 */
#include "level/level_commands.h"

#include "core/events/global_event_type.h"
#include "core/events/global_events.h"
#include "core/logging/log.h"
#include "level/lobby_controller.h"
#include "level/start/continue_level_popup.h"
#include "level/start/start_game_window.h"
#include "level/story_game_mode.h"
#include "model/quests/tutorials_interface.h"
#include "monetisation/ads/ads_controller.h"
#include "services/localization/localization_service.h"
#include "services/toasts/native_toasts.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> PlayLevelCommand::Execute() {
    try {
        const Ref<IGameMode> gameMode = _gameModes->Create(_level);
        // Before the window exists, so that a lesson that starts here finds it as it opens.
        if (_tutorials)
            _tutorials->TryFindAndStartTutorial(TutorialPlacement::CoreStartWindow);
        const auto window = _windows->GetScreen<StartGameWindow>(gameMode, _level);
        // Both callbacks are attached before the window is activated, so that no answer can come
        // before someone listens for it.
        window->WhenPlayed(_onPlay).WhenCancelled(_onCancel);
        co_await window->CreateActivateAndWaitWhileActive();
    } catch (const std::exception& error) {
        Log::Exception(error);
        _toasts->ShowLongToast(_localization->Localize("ui.startgamewindow.failed"));
    }
}

void StartLevelCommand::Execute() {
    _globalEvents->RaiseEvent(GlobalEventType::MetaEnded);
    // The command is gone by the time the picture has loaded, so the step belongs to the ads controller.
    const auto showAd = [ads = Weak<IAdsController>(Ref<IAdsController>(_ads)), gameMode = _gameMode]() -> Task<> {
        if (gameMode->NeedToShowAd() && ads->IsAdAvailable(AdPlacementId, true))
            return ads->ShowAdAsync(AdPlacementId, false);
        return {};
    };
    _lobby->StartGame(_gameMode, {_ads, showAd});
}

void ShowContinueLevelPopupCommand::Execute() {
    if (_level)
        _windows->GetScreen<ContinueLevelPopup>(_level)->Activate();
}

void AbortGameCommand::Execute() {
    // This has to come before LeaveGame, because UnloadGame throws while the game has no result.
    _lobby->EndGame(false, false);
    LeaveGame();
}

Task<> AbortGameCommand::LeaveGame() {
    if (_ads->IsAdAvailable(AdPlacementId, false))
        co_await _ads->ShowAdAsync(AdPlacementId, true);
    _lobby->UnloadGame();
}

} // namespace TansyBrook
