/*
 * Walks the offers of the Mall's pictures store and follows each one from its product to the
 * product's reward and on to the collection it names. A link missing anywhere in that chain, or a
 * product not purchased, skips the offer and the walk goes on. RunAsync wraps the walk and saves
 * once after it, not once per collection.
 */
#include "liveops/special_albums/paid_albums_repair.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "defs/mall/mall_def.h"
#include "defs/records/in_apps_def.h"
#include "model/mall/mall_data.h"
#include "model/player/in_apps_data.h"
#include "model/resources/resource_change_reason.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "persistence/game_state_controller.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(FixMissingPicturesInPaidAlbumsTask) {}

namespace {

// Takes the first match in the product's reward order and looks no further; null when the product
// gives no collection set.
Ref<LevelsCollectionSetRewardDef> FirstCollectionSetReward(const ProductDef& product) {
    for (const Ref<RewardDef>& reward : product.Rewards) {
        if (const auto collectionSet = reward.As<LevelsCollectionSetRewardDef>())
            return collectionSet;
    }
    return nullptr;
}

} // namespace

Task<> FixMissingPicturesInPaidAlbumsTask::RunAsync(Any, ProgressCallback) {
    Log::Guard([this] {
        if (Repair())
            _gameState->Save(false);
    });
    co_return;
}

bool FixMissingPicturesInPaidAlbumsTask::Repair() {
    const Ref<PicturesStoreDef> store = _mall->Def().PicturesStore();
    if (!store)
        return false;
    bool changed = false;
    for (const Ref<PictureStoreBaseOfferDef>& offer : store->Offers) {
        const auto collectionSetOffer = offer.As<CollectionSetOfferDef>();
        if (!collectionSetOffer || IsBlank(collectionSetOffer->ProductId))
            continue;
        const Ref<ProductDef> product = _inApps->InAppsDef().GetProductById(collectionSetOffer->ProductId);
        if (!product || !_inAppsData->IsProductPurchased(*product))
            continue;
        const Ref<LevelsCollectionSetRewardDef> reward = FirstCollectionSetReward(*product);
        if (!reward)
            continue;
        const Ref<LevelsCollectionSetData> collection = _collections->GetCollection(reward->Id);
        if (!collection)
            continue;
        // Owning the set does not count as a change: a run that only raises this flag, with no
        // picture missing, returns false and asks for no save.
        collection->SetIsOwned(true);
        const std::string context = IsBlank(reward->Context) ? ResourceChangeReasons::InApp : reward->Context;
        // The call stands left of the ||, so it runs for each collection that gets here. With
        // `changed` first, the short circuit would skip the repair of the sets after the first one
        // that changed.
        changed = _collectionsController->FixMissingPicturesInCollection(collection, context) || changed;
    }
    return changed;
}

} // namespace TansyBrook
