/*
 * Waits for the shop window to be destroyed, not for a purchase, so the command ends alike with or
 * without one.
 */
#include "painting/tools/purchase_core_boosters_command.h"

#include "core/logging/log.h"
#include "monetisation/shop/mini_shop_window.h"
#include "painting/gameplay/core_gameplay.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> PurchaseCoreBoostersCommand::Execute() {
    try {
        _gameplay->SetPaused(true);
        // Runs before the catch below, so an error from the shop cannot leave the level paused.
        const Finally resume([this] { _gameplay->SetPaused(false); });
        const auto shop = _windows->GetScreen<BoosterMiniShopWindow>(_booster, "CoreGame");
        shop->Activate();
        co_await shop->UntilDestroyed();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
