/*
 * Starts a restore in the store, turns its two callbacks into an awaited result, and then shows a
 * success or a failure message. The settings reach it through PurchasesRestoration, which runs it
 * on the command executor and waits for it.
 */
#include "monetisation/in_apps/restore_purchases_command.h"

#include "core/commands/command_executor.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "services/localization/localization_service.h"
#include "ui/messages/message_windows.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> RestorePurchasesCommand::Execute() {
    // Without the means to restore, the command ends here: no window is shown and neither callback
    // runs.
    if (!_inApps->CanRestorePurchases())
        co_return;
    _inApps->RestorePurchases({this,
                               [this] {
                                   // Both flags are set before the caller's callback: _isDone ends
                                   // the wait below, and _isSucceeded picks the window's texts and
                                   // banner.
                                   _isDone = _isSucceeded = true;
                                   _onSuccess();
                               }},
                              {this, [this] {
                                   _isDone = true;
                                   _onFailure();
                               }});
    co_await WaitUntil([this] { return _isDone; });
    // A success, for example, reads "ui.restoresucceedwindow.title" and
    // "ui.restoresucceedwindow.message".
    const std::string key = _isSucceeded ? "ui.restoresucceedwindow" : "ui.restorefailedwindow";
    co_await _windows
        ->GetScreen<MessageWindow>(_localization->Localize(key + ".title"), _localization->Localize(key + ".message"),
                                   _isSucceeded ? BannerType::Success : BannerType::Failure)
        ->CreateActivateAndWaitWhileActive();
}

bool PurchasesRestoration::CanRestorePurchases() const {
    return _inApps->CanRestorePurchases();
}

Task<> PurchasesRestoration::RestorePurchasesAsync(Callback<void()> onSuccess, Callback<void()> onFailure) {
    co_await _commands->ExecuteAsync<RestorePurchasesCommand>(std::move(onSuccess), std::move(onFailure));
}

} // namespace TansyBrook
