/*
 * Turns the store service's purchase events into rewards, purchase records and a saved game. Setup
 * connects the two handlers and Dispose disconnects them. A product is checked, rewarded,
 * registered and then saved here, while a subscription hands those steps to the subscription
 * model. Both handlers must cope with deliveries nobody asked for, which arrive with needToTrack
 * false.
 */
#include "monetisation/in_apps/game_reward_applier.h"

#include <algorithm>

#include "core/logging/log.h"
#include "core/operation_info.h"
#include "defs/records/in_apps_def.h"
#include "defs/records/reward_def.h"
#include "model/liveops/subscription_data.h"
#include "model/player/in_apps_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/rewards_controller.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/text.h"

namespace TansyBrook {

void GameRewardApplier::Setup() {
    _service->ProductPurchased.Subscribe(this, &GameRewardApplier::OnProductPurchased);
    _service->SubscriptionPurchased.Subscribe(this, &GameRewardApplier::OnSubscriptionPurchased);
}

// Undoes both subscriptions made in Setup, so the service does not call an applier that has been
// disposed of.
void GameRewardApplier::Dispose() {
    _service->ProductPurchased.UnsubscribeAll(this);
    _service->SubscriptionPurchased.UnsubscribeAll(this);
}

// An empty id never counts as recorded; otherwise a second delivery without an id would be
// mistaken for the first and give no rewards.
bool GameRewardApplier::IsRecorded(const std::string& transactionId) const {
    return !transactionId.empty() &&
           std::ranges::count(_inApps->GetPurchases(), transactionId, &PurchaseInfo::TransactionId) > 0;
}

void GameRewardApplier::OnProductPurchased(const InAppProduct& product, bool needToTrack) {
    const std::string& sku = product.ProductId;
    const Ref<ProductDef> def = _inApps->FindProductBySku(sku);
    if (!def)
        throw std::runtime_error("Product not found: " + sku);
    // Applies to requested and restored deliveries alike, so restoring an owned product does not
    // grant its rewards again.
    if (def->Type == ProductType::NonConsumable && _inApps->IsAlreadyPurchased(sku))
        return Log::Error("[GameRewardApplier] Can't apply non consumable product twice: productId=" + sku);
    // A purchase that was paid and saved, though the store never heard that it was delivered.
    if (!needToTrack && IsRecorded(product.TransactionId))
        return Log::TraceImportant("[GameRewardApplier] Transaction already applied: productId=" + sku +
                                   ", transactionId=" + product.TransactionId);

    AdditionalOperationInfo info(ResourceChangeReasons::InApp, def->Id, {{"product_id", sku}});
    // The offer id is optional: without a context, or with a blank id, the operation carries only
    // the product id.
    if (const Ref<PurchaseContext> context = product.PurchaseContext;
        context && context->OfferId && !IsBlank(*context->OfferId))
        info.Parameters.push_back({"offer_id", *context->OfferId});
    // Restrictions are checked at delivery. If one of three rewards does not pass, the other two
    // are applied and the purchase is still registered.
    std::vector<Ref<RewardDef>> rewards;
    std::ranges::copy_if(def->Rewards, std::back_inserter(rewards), [](const Ref<RewardDef>& reward) {
        return RestrictionDefUtils::IsPasses(reward->Restrictions);
    });
    // Rewards come first, then the record, then one save that holds both. If applying throws, no
    // transaction is registered, so a later delivery is not skipped as already applied.
    _rewards->Apply(rewards, info);
    _inApps->RegisterPurchase(sku, product.TransactionId);
    if (needToTrack)
        Log::TraceImportant("[GameRewardApplier] Track one time fees");
    _gameState->Save(true, "ProductApplied: " + sku);
    Log::TraceImportant("[GameRewardApplier] Product applied: productId=" + sku);
}

// Does not look for a recorded transaction, as the same period may be announced at each start;
// ContinueSubscription tells whether it is new. The callback captures sku and subscription by
// reference, so it must run before this handler returns.
void GameRewardApplier::OnSubscriptionPurchased(const InAppSubscription& subscription, bool needToTrack) {
    const std::string& sku = subscription.ProductId;
    const Ref<ProductDef> def = _inApps->FindProductBySku(sku);
    if (!def)
        return Log::TraceImportant("[GameRewardApplier] Subscription product not found: " + sku);
    // The period, its rewards and the record of the transaction go into the subscription's one save.
    const bool isNewPeriod = _subscription->ContinueSubscription(
        def->Id, subscription.ExpireDate, subscription.Canceled,
        [this, &sku, &subscription] { _inApps->RegisterPurchase(sku, subscription.TransactionId); });
    Log::TraceImportant(fmt::format("[GameRewardApplier] isNewPeriod {}", isNewPeriod));
    // Both conditions are needed: a restored period was not bought now, and a repeated one has
    // already been counted.
    if (needToTrack && isNewPeriod)
        Log::TraceImportant(subscription.IsTrial ? "[GameRewardApplier] Track trial subscription"
                                                 : "[GameRewardApplier] Track paid subscription");
    Log::TraceImportant(fmt::format("[GameRewardApplier] Subscription applied: productId={}, expireDate={}", sku,
                                    subscription.ExpireDate));
}

} // namespace TansyBrook
