/*
 * Ties one store product to whatever pictures the player picked. Prepare saves the picked ids and
 * makes them the product's reward, RestoreReward sets that reward again from the saved ids, and
 * the store's purchase event clears them. A list that is not empty therefore means that a purchase
 * of those pictures may still arrive.
 */
#include "library/levels_set/levels_set_purchases.h"

#include <stdexcept>

#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/records/in_apps_def.h"
#include "monetisation/in_apps/in_app_service.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"

namespace TansyBrook {

namespace {

constexpr char RewardContext[] = "LevelsSetOffer";

} // namespace

// All the ids go into a single reward, so the result has one element whatever the number of
// pictures.
std::vector<Ref<RewardDef>> LevelsSetOfferPurchases::MakeRewards(const std::vector<std::string>& levelsIds) {
    const auto reward = New<LevelsCollectionRewardDef>();
    reward->LevelsIds = levelsIds;
    reward->Context = RewardContext;
    reward->IsPremium = false;
    return {reward};
}

void LevelsSetOfferPurchases::Setup() {
    _service->ProductPurchased.Subscribe(this, &LevelsSetOfferPurchases::OnProductPurchased);
}

void LevelsSetOfferPurchases::Dispose() {
    _service->ProductPurchased.UnsubscribeAll(this);
}

// Null when the feature or its offer is not defined. Prepare treats that as an error, while the
// other callers just return.
Ref<LevelsSetOfferDef> LevelsSetOfferPurchases::OfferDef() const {
    const Ref<EmptyCollectionFeatureDef> feature = _collections->Def()->EmptyCollectionFeatureDef;
    return feature ? feature->LevelsSetOfferDef : nullptr;
}

const std::vector<std::string>& LevelsSetOfferPurchases::PendingLevelsIds() const {
    return _collections->LevelsSetOffer.PendingLevelsIds;
}

void LevelsSetOfferPurchases::Prepare(std::vector<std::string> levelsIds) {
    const Ref<LevelsSetOfferDef> offer = OfferDef();
    if (!offer)
        throw std::logic_error("The library offers no set of pictures");
    // Replaces the earlier ids and does not add to them, so only the latest set is pending.
    _collections->LevelsSetOffer.PendingLevelsIds = levelsIds;
    _gameState->Save(false, "LevelsSetOfferPicked");
    _inApps->SetProductReward(offer->ProductId, MakeRewards(levelsIds));
}

void LevelsSetOfferPurchases::RestoreReward() {
    const Ref<LevelsSetOfferDef> offer = OfferDef();
    // Without pending ids there is nothing to restore, and going on would give the product a
    // reward with no pictures.
    if (!offer || PendingLevelsIds().empty())
        return;
    Log::TraceImportant("[LevelsSetOffer] A purchase of the picked pictures may still come: " +
                        std::to_string(PendingLevelsIds().size()) + " pictures");
    _inApps->SetProductReward(offer->ProductId, MakeRewards(PendingLevelsIds()));
}

// Fires for other products too, so the store's id is resolved to a definition and compared with
// the offer's product. For any other product the pending ids stay.
void LevelsSetOfferPurchases::OnProductPurchased(const InAppProduct& product, bool) {
    const Ref<LevelsSetOfferDef> offer = OfferDef();
    const Ref<ProductDef> def = _inApps->FindProductBySku(product.ProductId);
    if (!offer || !def || def->Id != offer->ProductId || PendingLevelsIds().empty())
        return;
    // The store's reward applier, which is there from the start, has given the pictures by now.
    _collections->LevelsSetOffer.PendingLevelsIds.clear();
    // Saved straight away, since after a restart the old ids would make RestoreReward prepare
    // pictures that were already given.
    _gameState->Save(false, "LevelsSetOfferDelivered");
}

} // namespace TansyBrook
