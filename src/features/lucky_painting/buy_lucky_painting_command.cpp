/*
 * Sells the deck of lucky cards: Execute checks the gold and then the deck, and only when both
 * pass does Buy charge the price and show LuckyPaintingWindow. Exceptions from Buy end up in
 * Execute's log.
 */
#include "features/lucky_painting/buy_lucky_painting_command.h"

#include "core/logging/log.h"
#include "defs/lucky_painting/lucky_painting_offer_def.h"
#include "features/lucky_painting/lucky_painting_window.h"
#include "level/start/payment.h"
#include "model/resources/resource_change_reason.h"
#include "model/resources/resources_data.h"
#include "model/rewards/reward_availability.h"
#include "monetisation/bank/bank_commands.h"
#include "runtime/types/container.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

Task<> BuyLuckyPaintingCommand::Execute() {
    try {
        // Gold comes first, so a player who lacks it is led to the bank even if the deck has
        // nothing to deal.
        if (!_resources->Gold()->HasEnough(_def->Cost)) {
            _container->Create<ShowNotEnoughCoinsDialogCommand>(New<BankWindow::BankContext>("SmallLootBox"))
                ->Execute();
            co_return;
        }
        // A deck that would deal no card is not worth its price.
        if (!_def->LuckyPainting.Drop ||
            !RewardDefExtensions::IsRewardsAvailable({_def->LuckyPainting.Drop}, *_container)) {
            Log::Warning("The lucky painting has no picture left to deal; nothing is charged");
            co_return;
        }
        co_await Buy();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Relies on the checks in Execute and repeats none of them. The coins fly before they are spent,
// and a cost below 1 skips both steps.
Task<> BuyLuckyPaintingCommand::Buy() {
    const int cost = _def->Cost;
    if (cost >= 1) {
        co_await FlyToButton(_container, ResourceType::Gold, cost, "Mall/LuckyPainting");
        _resources->Gold()->Spend(cost, {ResourceChangeReasons::MallLuckyPaintings, _context});
    }
    const auto window = _windows->GetScreen<LuckyPaintingWindow>(_def->LuckyPainting);
    window->Activate();
    co_await window->WhileActive();
}

} // namespace TansyBrook
