/*
 * Settles a disagreement between the local and the other saved state before the initialization
 * queue goes on. RunAsync reads the status once and either asks for a resolution, announces a
 * reload, or finishes at once. A resolution that keeps the current side lets the task end, while
 * taking the other side, or meeting a save this build cannot read, ends in a halt that never
 * returns. The choice window and OnConfirmCallback work as a pair: the window stays up until the
 * callback has a result.
 */
#include "cloud_saves/check_remote_state.h"

#include "analytics/analytics_service.h"
#include "analytics/events/session_events.h"
#include "cloud_saves/choose_game_state_window.h"
#include "cloud_saves/halt.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_controller.h"
#include "notices/lock_screen.h"
#include "persistence/game_data.h"
#include "persistence/game_state_controller.h"
#include "persistence/game_state_serializer.h"
#include "persistence/storage/key_value_storage.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

constexpr std::string_view IgnoreCloudOnceKey = "cheats.ignore-cloud-state-once";

/// None when a newer build wrote it.
std::optional<GameSave> ReadAnotherState(const IGameStateController& controller) {
    try {
        // Other exceptions pass through to the caller, so an empty result has this one meaning.
        return controller.GetAnotherState();
    } catch (const StateFromFutureException&) {
        return std::nullopt;
    }
}

} // namespace

Task<> CheckIfRemoteStateResolveNeeded::RunAsync(Any, ProgressCallback) {
    const StateSaverStatus status = _controller->GetStatus();
    if (status == StateSaverStatus::NeedToResolve)
        co_await ResolveStateAsync();
    else if (status == StateSaverStatus::NeedToReload)
        co_await ReloadAppAsync();
}

Task<> CheckIfRemoteStateResolveNeeded::ResolveStateAsync() {
    const std::optional<GameSave> remote = ReadAnotherState(*_controller);
    if (!remote) {
        co_await HaltForUpdate(_windows);
    } else if (_storage->GetInt(IgnoreCloudOnceKey) == 1) {
        // The current side wins without a question. The key is cleared after the resolution, so if
        // that throws, the request still stands at the next run.
        co_await _controller->Resolve(ResolveSide::Current);
        _storage->SetInt(IgnoreCloudOnceKey, 0);
    } else {
        const ChooseGameStateWindow::ConfirmHandler onConfirm(this,
                                                              &CheckIfRemoteStateResolveNeeded::OnConfirmCallback);
        // The queue waits here until the window closes, which the callback brings about when the
        // current side is kept.
        co_await _windows->GetScreen<ChooseGameStateWindow>(_gameData->Save(), *remote, onConfirm)
            ->CreateActivateAndWaitWhileVisible();
    }
}

Task<> CheckIfRemoteStateResolveNeeded::OnConfirmCallback(StateOrigin origin, Ref<ChooseGameStateWindow> window) {
    const auto lock = _windows->GetScreen<LockScreen>();
    lock->Activate();
    // The lock goes on every way out, exceptions included. On the reload path the halt never ends,
    // so the lock stays up until the restart.
    const Finally unlock([&] { lock->Destroy(); });

    const ResolveSide side = origin == StateOrigin::Remote ? ResolveSide::Another : ResolveSide::Current;
    if (!co_await _controller->Resolve(side)) {
        // The window stays open, so the player can confirm again.
        window->ShowFailure();
    } else if (side == ResolveSide::Current) {
        // Closing the window ends the wait in ResolveStateAsync, and the start-up continues with
        // the local state.
        window->Destroy();
    } else {
        // The local copy is replaced by now, so nothing may keep the game from reloading.
        Log::Guard([this] {
            _abTests->Update();
            _analytics->SendEvent<StateChangedEvent>(_controller->GetId());
        });
        co_await HaltForReload();
    }
}

Task<> CheckIfRemoteStateResolveNeeded::ReloadAppAsync() {
    const auto window =
        _windows->GetScreen<MessageWindow>("App", "State updated. Need to reload app", BannerType::Success);
    window->Activate();
    // The restart waits until the player has dismissed the message.
    co_await window->UntilDestroyed();
    co_await HaltForReload();
}

} // namespace TansyBrook
