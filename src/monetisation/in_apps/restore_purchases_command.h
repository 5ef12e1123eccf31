#pragma once

#include "core/commands/command.h"
#include "runtime/objects/event.h"
#include "settings/purchases_restoration.h"

namespace TansyBrook {

class CommandExecutor;
class ILocalizationService;
class IWindowsService;
class InAppsController;

/// Asks the store for the player's earlier purchases and tells the player how it went. Its errors fail its task.
class RestorePurchasesCommand final : public IExecutableAsyncCommand {
public:
    RestorePurchasesCommand(Callback<void()> onSuccess, Callback<void()> onFailure)
        : _onSuccess(std::move(onSuccess)), _onFailure(std::move(onFailure)) {}

    Task<> Execute() override;

private:
    Callback<void()> _onSuccess;
    Callback<void()> _onFailure;
    bool _isDone = false;
    bool _isSucceeded = false;
    Inject<InAppsController> _inApps;
    Inject<IWindowsService> _windows;
    Inject<ILocalizationService> _localization;
};

/// Runs the command for the settings.
class PurchasesRestoration final : public IPurchasesRestoration {
public:
    bool CanRestorePurchases() const override;
    Task<> RestorePurchasesAsync(Callback<void()> onSuccess, Callback<void()> onFailure) override;

private:
    Inject<InAppsController> _inApps;
    Inject<CommandExecutor> _commands;
};

} // namespace TansyBrook
