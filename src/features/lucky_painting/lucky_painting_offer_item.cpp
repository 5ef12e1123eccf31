/*
 * Binds the offer's price, availability and button to the shop's card. Availability is a stored
 * value, computed at setup, after a click and whenever the page asks.
 */
#include "features/lucky_painting/lucky_painting_offer_item.h"

#include "core/commands/command_executor.h"
#include "defs/lucky_painting/lucky_painting_offer_def.h"
#include "defs/restriction_def.h"
#include "features/lucky_painting/buy_lucky_painting_command.h"
#include "model/rewards/reward_availability.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(LuckyPaintingOfferItem, Context) {
    PROPERTY(Cost);
    PROPERTY(IsAvailableProperty);
    COMMAND(OnButtonClick);
}

LuckyPaintingOfferItem::LuckyPaintingOfferItem(Ref<LuckyPaintingOfferDef> def, std::string context)
    : _def(std::move(def)), _context(std::move(context)) {}

void LuckyPaintingOfferItem::Setup() {
    UpdateAvailability();
}

int LuckyPaintingOfferItem::Cost() const {
    return _def->Cost;
}

void LuckyPaintingOfferItem::UpdateAvailability() {
    // The null test stands before the reward check, so an offer without a drop is simply
    // unavailable.
    const Ref<RewardDef>& drop = _def->LuckyPainting.Drop;
    IsAvailableProperty->SetValue(RestrictionDefUtils::IsPasses(_def->Restrictions) && drop &&
                                  RewardDefExtensions::IsRewardsAvailable({drop}, *_container));
}

Task<> LuckyPaintingOfferItem::OnButtonClick() {
    co_await _commands->ExecuteAsync<BuyLuckyPaintingCommand>(_def, _context);
    // The command ends once the deck's window is no longer active, so pictures won there already
    // count, and the last one can switch the offer off.
    UpdateAvailability();
}

} // namespace TansyBrook
