/*
 * Gives testers menu commands that start the tracking question or copy an id of the device. The
 * two copying commands share one path: fetch the id, show a toast if it is blank, otherwise put it
 * on the clipboard and show it. Exceptions while fetching end in the log.
 */
#include "tracking/identity_cheats.h"

#include "analytics/backends/push_messaging.h"
#include "core/cheats/cheat_menu.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "features/idfa/idfa_commands.h"
#include "runtime/text/text.h"
#include "services/toasts/native_toasts.h"
#include "standins/backend/installations.h"

namespace TansyBrook {

namespace {

// Text made only of white space counts as blank, so it never replaces what is on the clipboard.
bool IsBlank(const std::string& text) {
    return Trim(text).empty();
}

void PutOnClipboard(const std::string& text) {
    // With no attached window the copy is skipped, though the caller still shows the id in its
    // toast.
    if (const auto& window = Screen::AttachedWindow())
        window->SetClipboard(text);
}

} // namespace

void AddIdentityCheats(CheatList& list) {
    list.Add<RequestIdfaCheat>(CheatSlot::UnloadAndIdfa);
    list.Add<FirebaseRegistrationTokenCheat>(CheatSlot::PushIdentity);
    list.Add<FirebaseInstallationIdCheat>(CheatSlot::PushIdentity);
}

void RequestIdfaCheat::Execute() {
    // The result is not awaited, so the menu closes without waiting for an answer.
    _commands->ExecuteAsync<AskIdfaCommand>();
    CheatMenu::Close();
}

void FirebaseRegistrationTokenCheat::Execute() {
    try {
        const std::string token = _messaging->RegistrationToken();
        if (IsBlank(token)) {
            _toasts->ShowShortToast("No token received");
            return;
        }
        PutOnClipboard(token);
        _toasts->ShowShortToast("Token " + token);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> FirebaseInstallationIdCheat::CopyId() {
    // Execute drops the returned task, so a failure has to be caught and logged in here, the
    // awaited call included.
    try {
        const std::string id = co_await _installations->GetIdAsync();
        if (IsBlank(id)) {
            _toasts->ShowShortToast("No Id received");
            co_return;
        }
        PutOnClipboard(id);
        _toasts->ShowShortToast("Installation Id " + id);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
