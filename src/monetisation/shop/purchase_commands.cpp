/*
 * Shows the mini shop of one resource and keeps the command running while that window is active.
 */
#include "monetisation/shop/purchase_commands.h"

#include "core/logging/log.h"
#include "monetisation/shop/mini_shop_window.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> PurchaseResourceCommand::Execute() {
    try {
        // The type picks the product, and the context goes into the window's purchase records.
        const auto shop = _windows->GetScreen<ResourceMiniShopWindow>(_type, _context);
        shop->Activate();
        co_await shop->WhileActive();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
