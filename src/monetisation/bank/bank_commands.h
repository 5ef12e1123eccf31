#pragma once

#include <functional>
#include <string>

#include "core/commands/command.h"
#include "monetisation/bank/bank_window.h"

namespace TansyBrook {

class CommandExecutor;
class HistoryWindowManager;
class IWindowsService;
class InAppsController;

/// Opens a window that sells for real money, or, while the store is not ready, says that it cannot. Runs on by itself;
/// an error is logged.
class ShowIapWindowCommand final : public IExecutableCommand {
public:
    static constexpr const char* NoStoreCode = "SIW";

    explicit ShowIapWindowCommand(std::function<Ref<Window>()> factory) : _factory(std::move(factory)) {}

    void Execute() override { Run(); }

private:
    Task<> Run();

    Inject<IWindowsService> _windows;
    Inject<InAppsController> _inApps;
    std::function<Ref<Window>()> _factory;
};

/// Opens the bank for a player who lacks gold.
class ShowNotEnoughCoinsDialogCommand final : public IExecutableCommand {
public:
    explicit ShowNotEnoughCoinsDialogCommand(Ref<BankWindow::BankContext> context) : _context(std::move(context)) {}

    void Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<CommandExecutor> _commands;
    Ref<BankWindow::BankContext> _context;
};

/// Opens the bank and ends once it is gone and its purchase handled, with whether one succeeded. While the store is
/// not ready it says so under the code instead, and ends with false.
class ShowBankCommand final : public IExecutableAsyncResultCommand<bool> {
public:
    ShowBankCommand(Ref<BankWindow::BankContext> context, std::string noStoreCode)
        : _context(std::move(context)), _noStoreCode(std::move(noStoreCode)) {}

    Task<bool> Execute() override;

private:
    Inject<IWindowsService> _windows;
    Inject<InAppsController> _inApps;
    Ref<BankWindow::BankContext> _context;
    std::string _noStoreCode;
};

/// Binds the bank for the resource bar.
void InstallBank(Container& container);

} // namespace TansyBrook
