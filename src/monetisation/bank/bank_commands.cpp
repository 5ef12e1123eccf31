/*
 * Opens the windows that sell, once the store is known to be ready, and shows a no-internet window
 * otherwise. Bank::Open leads through ShowNotEnoughCoinsDialogCommand to ShowIapWindowCommand,
 * which does not report how the purchase went. ShowBankCommand is a path of its own that waits for
 * the window and returns the outcome.
 */
#include "monetisation/bank/bank_commands.h"

#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "main_screen/entry_points.h"
#include "model/resources/resources_data.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "notices/simple_notices.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

/// The bank that the gold counter opens.
class Bank final : public IBank {
public:
    bool IsOpen() const override { return _history->GetCurrentWindow().Is<BankWindow>(); }
    void Open(std::string referralSource) override {
        _commands->Execute<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>(std::move(referralSource)));
    }

private:
    Inject<CommandExecutor> _commands;
    LazyInject<HistoryWindowManager> _history;
};

} // namespace

DESCRIBE(Bank) {}

Task<> ShowIapWindowCommand::Run() {
    try {
        if (!_inApps->IsReady()) {
            _windows->GetScreen<NoInternetWindow>(NoStoreCode)->Activate();
            co_return;
        }
        // The factory is called only after the store check, so no selling window is made when the
        // store is not ready.
        const Ref<Window> window = _factory();
        // Such a window must finish its asynchronous creation before it is activated.
        if (window->AsyncUseIsAssumed())
            co_await window->CreateAsync();
        window->Activate();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void ShowNotEnoughCoinsDialogCommand::Execute() {
    // Passes a function that gets the bank, not the bank itself, which leaves the store check to
    // the other command.
    _commands->Execute<ShowIapWindowCommand>(_windows->GetScreenFunc<BankWindow>(_context));
}

Task<bool> ShowBankCommand::Execute() {
    try {
        if (!_inApps->IsReady()) {
            co_await _windows->GetScreen<NoInternetWindow>(_noStoreCode)->CreateActivateAndWaitWhileActive();
            co_return false;
        }
        const auto bank = _windows->GetScreen<BankWindow>(_context);
        co_await bank->CreateAndActivateAsync();
        // The result is read only after completion, and every outcome but a successful payment
        // gives false.
        co_await bank->UntilCompleted();
        co_return bank->Result() == BankWindow::ResultType::PaymentSucceeded;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

void InstallBank(Container& container) {
    container.Bind<Bank>().As<IBank>();
}

} // namespace TansyBrook
