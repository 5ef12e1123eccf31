/*
 * Lets the main screen open the energy shop by command and ask whether a resource shop is the
 * current window.
 */
#include "monetisation/shop/energy_shop_entry.h"

#include "core/commands/command_executor.h"
#include "monetisation/shop/mini_shop_window.h"
#include "monetisation/shop/purchase_commands.h"
#include "ui/windows/history_window_manager.h"

namespace TansyBrook {

// The check goes by window type, and does not look at the resource on sale.
bool EnergyShopEntry::IsOpen() const {
    return _history->CurrentWindowIs<ResourceMiniShopWindow>();
}

void EnergyShopEntry::Open(std::string referralSource) {
    _commands->Execute<PurchaseResourceCommand>(ResourceType::Energy, std::move(referralSource));
}

} // namespace TansyBrook
