/*
 * Asks for leave to use the advertising id and stores the id if it is granted. At the start the
 * system's question comes directly; on play the mascot and the game's own window come first, and
 * the system is asked only if the player continues.
 */
#include "app/steps/idfa_steps.h"

#include "features/idfa/idfa_controller.h"
#include "heroes/mascot/mascot.h"
#include "model/player/player_data.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/advertising/advertising_id.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(AskIdfaOnStartTask) {}
DESCRIBE(AskIdfaOnPlayTask) {}
DESCRIBE(AskIdfaCommand) {}

Task<> AskIdfaTask::AskIdfaNativeAsync() {
    TaskSource<IdfaAuthorisationStatus> answer;
    // Turns the callback into something to await. The lambda holds its own copy of the source,
    // which shares the result with this one.
    _controller->RequestIdfa([answer](IdfaAuthorisationStatus status) { answer.SetResult(status); });
    // Without authorisation the stored id is left as it was.
    if (co_await answer.GetTask() != IdfaAuthorisationStatus::Authorized)
        co_return;
    _player->AdvertisingId = co_await _advertisingId->GetAdvertisingIdAsync();
    _gameState->SetIdfa(_player->AdvertisingId);
    co_await _gameState->Await();
}

Task<> AskIdfaTask::AskIdfaAsync(std::string templatePath) {
    // Reset for each showing, so a window closed without its button counts as a refusal.
    _isAccepted = false;
    const auto window = _windows->GetScreen<AskIdfaWindow>(std::move(templatePath));
    window->ContinueButtonClicked.Subscribe(this, [this] { _isAccepted = true; });
    co_await window->CreateActivateAndWaitWhileVisible();
    if (_isAccepted)
        co_await AskIdfaNativeAsync();
    // Happens after either answer.
    _controller->ResetIdfaCoreExitsAmount();
}

Task<> AskIdfaOnStartTask::RunAsync(Any, ProgressCallback) {
    if (_controller->CanShowOnStart())
        co_await AskIdfaNativeAsync();
}

Task<> AskIdfaOnPlayTask::RunAsync(Any, ProgressCallback) {
    if (!_isForced && !_controller->CanShowOnPlay())
        co_return;
    co_await _mascot->ShowAsync(MascotType::Tansy, MascotAnimationType::Basic, MascotAlignment::Left, false);
    co_await _mascot->PlayAnimationAsync(MascotAnimationType::Talking);
    co_await AskIdfaAsync(AskIdfaWindow::DefaultPath);
    co_await _gameState->Await();
    _mascot->Hide();
}

Task<> AskIdfaCommand::Execute() {
    // The `true` forces the question, passing over CanShowOnPlay.
    co_await _container->Create<AskIdfaOnPlayTask>(true)->RunAsync({}, {});
}

} // namespace TansyBrook
