/*
 * Runs the window in which the player connects or disconnects an account service. Setup builds one
 * item per service and selects the current one. A click on the selected item signs out, and a
 * click on another signs in under a lock screen. Both paths write the social id to the game state
 * and save it, then the change is announced and the window closes.
 */
#include "leagues/social/social_service_windows.h"

#include "analytics/analytics_service.h"
#include "core/logging/log.h"
#include "leagues/social/social_events.h"
#include "notices/lock_screen.h"
#include "persistence/game_state_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(SocialServiceStatusWindow, Window) {
    PROPERTY(Items);
    PROPERTY_AS("SelectedItem", SelectedItemProperty);
    PROPERTY(HasSelectedItemProperty);
    COMMAND(OnCloseButtonClick);
    COMMAND(OnSocialServiceButtonClick);
    COMMAND(SelectSocialService);
}

DESCRIBE(SocialServiceConnectedWindow, Window) {
    COMMAND(OnOkButtonClick);
}

void SocialServiceStatusWindow::Setup() {
    Window::Setup();
    for (const std::string& id : _controller->GetSocialServices())
        Items->Add(New<SocialServiceItem>(
            id, Callback<void(Ref<SocialServiceItem>)>(this, &SocialServiceStatusWindow::OnSocialServiceButtonClick)));
    SelectSocialService(_controller->GetCurrentSocialService());
}

// An empty or unknown id clears the selection. The previous item is switched off first, so
// selecting the same item again still leaves it on.
void SocialServiceStatusWindow::SelectSocialService(const std::string& socialServiceId) {
    if (const Ref<SocialServiceItem> previous = SelectedItemProperty->GetValue())
        previous->IsSelectedProperty->SetValue(false);
    Ref<SocialServiceItem> selected;
    if (!socialServiceId.empty()) {
        for (const Ref<SocialServiceItem> item : *Items) {
            if (item->SocialServiceId() == socialServiceId) {
                selected = item;
                break;
            }
        }
    }
    SelectedItemProperty->SetValue(selected);
    HasSelectedItemProperty->SetValue(selected != nullptr);
    if (selected)
        selected->IsSelectedProperty->SetValue(true);
}

Task<> SocialServiceStatusWindow::OnSocialServiceButtonClick(Ref<SocialServiceItem> item) {
    // The selected item is the connected service, so clicking it means disconnecting.
    if (item == SelectedItemProperty->GetValue()) {
        Disconnect();
        OnChangedEvent();
        Destroy();
        co_return;
    }
    // A later click ends the wait of an attempt still running, and the new attempt gets a source
    // of its own because a cancelled one stays cancelled.
    if (_connectionCts)
        _connectionCts->Cancel();
    _connectionCts.emplace();
    co_await Connect(item->SocialServiceId(), _connectionCts->Token());
    OnChangedEvent();
    Destroy();
}

// The id is cleared before the save, so that the saved state no longer carries the login.
void SocialServiceStatusWindow::Disconnect() {
    _controller->SignOut();
    _gameState->SetSocialId(std::nullopt);
    _gameState->Save(true);
}

// Returns normally on success, on a failed sign-in and on a cancelled wait, so the caller goes on
// to announce the change and close the window in each case.
Task<> SocialServiceStatusWindow::Connect(std::string socialServiceId, CancellationToken token) {
    const Ref<LockScreen> lock = _windows->GetScreen<LockScreen>();
    lock->Activate();
    // Whatever ends the connection, the player gets the input back.
    const Finally unlock([lock] { lock->Destroy(); });
    try {
        // Completed, then failed; the callbacks may outlive this frame of the coroutine.
        const auto flags = std::make_shared<std::pair<bool, bool>>(false, false);
        // A failure sets both flags in one assignment: the first ends the wait below, the second
        // tells it from a success.
        _controller->SignIn(socialServiceId, Callback<void()>(this, [flags] { flags->first = true; }),
                            Callback<void()>(this, [flags] { *flags = {true, true}; }));
        // The wait also watches the token, since a sign-in that never answers would otherwise hold
        // the lock screen forever.
        co_await WaitUntil([flags, token] { return flags->first || token.IsCancelled(); });
        if (token.IsCancelled())
            co_return;
        if (flags->second) {
            // The message waits for the player, so the lock has to go before it; the guard above
            // would release it only after the message is closed.
            lock->Destroy();
            // Awaited, so that this window goes after the message and the screen below it comes back.
            co_await _windows
                ->GetScreen<MessageWindow>(_localization->Localize("ui.common.error"),
                                           _localization->Localize("ui.SocialServiceConnectedWindow.ErrorMessage"),
                                           BannerType::Failure)
                ->CreateActivateAndWaitWhileActive();
            co_return;
        }
        // The id is set before the save so that the save goes out under the new login.
        _gameState->SetSocialId(_controller->GetUserId());
        _gameState->Save(true);
        // The save server hands over the progress it keeps for this login, if it has one.
        co_await _gameState->Await();
        // Kept until the save has been awaited, so the player cannot act on progress that may
        // still be replaced. It goes before the window below, which needs the input.
        lock->Destroy();
        co_await _analytics->SendEventAsync(New<SocialServiceConnectedEvent>(Origin));
        co_await _windows->GetScreen<SocialServiceConnectedWindow>()->CreateActivateAndWaitWhileActive();
    } catch (const OperationCancelled&) {
        // Cancellation is passed on to the caller. Other exceptions are logged and end here, so
        // the window still closes after them.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> SocialServiceWindows::ShowStatusWindow(std::string origin, Callback<void()> onChanged) {
    co_await _windows->GetScreen<SocialServiceStatusWindow>(std::move(origin), std::move(onChanged))
        ->CreateAndActivateAsync();
}

void InstallSocialServiceWindows(Container& container) {
    container.Bind<SocialServiceWindows>().As<ISocialServiceWindows>();
}

} // namespace TansyBrook
