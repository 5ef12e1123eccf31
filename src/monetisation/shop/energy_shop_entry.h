#pragma once

#include "main_screen/entry_points.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class HistoryWindowManager;

/// The energy mini shop behind the resource bar's counter.
class EnergyShopEntry final : public IEnergyShop {
public:
    bool IsOpen() const override;
    void Open(std::string referralSource) override;

private:
    Inject<CommandExecutor> _commands;
    Inject<HistoryWindowManager> _history;
};

} // namespace TansyBrook
