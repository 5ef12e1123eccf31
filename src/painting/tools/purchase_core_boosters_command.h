#pragma once

#include "core/commands/command.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ICoreGameplayController;
class IWindowsService;
struct BoosterDef;

/// Pauses the level for as long as the booster's mini shop is open. An error is logged.
class PurchaseCoreBoostersCommand final : public IExecutableAsyncCommand {
public:
    explicit PurchaseCoreBoostersCommand(Ref<BoosterDef> booster) : _booster(std::move(booster)) {}

    Task<> Execute() override;

private:
    Inject<ICoreGameplayController> _gameplay;
    Inject<IWindowsService> _windows;
    const Ref<BoosterDef> _booster;
};

} // namespace TansyBrook
