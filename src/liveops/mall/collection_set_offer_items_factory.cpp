/*
 * Turns a mall offer into the card that sells its picture set, and keeps that card for later
 * requests. Create looks in the cache by product id first and calls Build only on a miss. Build
 * goes from product to set reward to set, and gives up with an empty reference at the first link
 * that is missing. A cached card keeps the levels and amounts it was built with; only its click
 * callback and a price that is still empty are renewed.
 */
#include "liveops/mall/collection_set_offer_items_factory.h"

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/collections/levels_collection_data.h"
#include "catalogue/rewards/picture_rewards.h"
#include "core/logging/log.h"
#include "defs/catalogue/level_def.h"
#include "defs/catalogue/level_mutators.h"
#include "defs/catalogue/levels_collection_def.h"
#include "defs/mall/mall_def.h"
#include "defs/records/in_apps_def.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "monetisation/in_apps/in_apps_controller.h"
#include "monetisation/in_apps/product_metadata_utils.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CollectionSetOfferItemsFactory) {}

namespace {

/// The amount of the first reward of the resource, or 0.
int FirstResourceAmount(const RewardList& rewards, ResourceType type) {
    // A later reward of the same resource is not added: 2 stars followed by 3 stars gives 2.
    for (const Ref<RewardDef>& reward : rewards)
        if (const auto resource = reward.As<ResourceRewardDef>(); resource && resource->ResourceType == type)
            return reward->Amount();
    return 0;
}

} // namespace

Ref<CollectionSetOfferItem> CollectionSetOfferItemsFactory::Create(const Ref<CollectionSetOfferDef>& offer,
                                                                   bool skipOwned,
                                                                   CollectionSetOfferItem::ClickCallback onClick) {
    if (const auto cached = _itemsCache.find(offer->ProductId); cached != _itemsCache.end()) {
        const Ref<CollectionSetOfferItem>& item = cached->second;
        if (skipOwned) {
            // Ownership is asked again here, because the set may have been bought since the card
            // was cached.
            const Ref<LevelsCollectionSetData> set = _collections->GetCollection(item->CollectionSetData->Id);
            if (set && set->IsOwned())
                return {};
        }
        // The store may have had no price for it when the card was made.
        if (item->Cost().empty())
            item->CostProperty->SetValue(GetCost(item->ProductDef->Id));
        item->SetClickCallback(std::move(onClick));
        return item;
    }
    const Ref<CollectionSetOfferItem> item = Build(offer);
    if (!item)
        return {};
    item->SetClickCallback(std::move(onClick));
    // Stored only after Build succeeded, so an offer that gave nothing is tried afresh on the next
    // call.
    _itemsCache.emplace(offer->ProductId, item);
    return item;
}

Ref<CollectionSetOfferItem> CollectionSetOfferItemsFactory::Build(const Ref<CollectionSetOfferDef>& offer) const {
    const Ref<ProductDef> product = _inApps->FindProductById(offer->ProductId);
    if (!product)
        return {};
    Ref<LevelsCollectionSetRewardDef> setReward;
    // Stops at the first set reward. When none matches, the last failed cast leaves setReward
    // null, which the check below relies on.
    for (const Ref<RewardDef>& reward : product->Rewards)
        if ((setReward = reward.As<LevelsCollectionSetRewardDef>()))
            break;
    if (!setReward)
        return {};
    const Ref<LevelsCollectionSetData> set = _collections->GetCollection(setReward->Id);
    if (!set) {
        Log::Error("There is no such collection set: " + setReward->Id);
        return {};
    }
    // Applies whatever skipOwned says, since Create reads that flag only for cached cards.
    if (set->IsOwned())
        return {};

    LevelList levels = _controller->GetAllNotCollectedLevels({.Tag = set->Def->InitialLevelsTag});
    // The pictures pay what the albums pay for them, not what was baked into them.
    if (const Ref<LevelDataMutatorDef>& mutator = _collections->Def()->LevelsDataMutator)
        mutator->Apply(levels);
    CollectionSetOfferItem::Contents contents{
        .OfferDef = offer,
        .CollectionSetData = set,
        .ProductDef = product,
        .Levels = levels,
        .Cost = GetCost(product->Id),
        .TotalStars = CalculateTotalStarsCount(levels),
        .PixelBucksReward = FirstResourceAmount(set->Def->Rewards, ResourceType::PixelBucks),
    };
    return New<CollectionSetOfferItem>(std::move(contents), CollectionSetOfferItem::ClickCallback());
}

std::string CollectionSetOfferItemsFactory::GetCost(const std::string& productId) const {
    return ProductMetadataUtils::GetCost(_inApps->GetProductMetadata(productId));
}

int CollectionSetOfferItemsFactory::CalculateTotalStarsCount(const LevelList& levels) {
    int stars = 0;
    // One star reward counts per level, so levels paying 5, none and 3 stars total 8.
    for (const Ref<LevelData>& level : levels)
        stars += FirstResourceAmount(RewardDefUtils::Unpack(level->Def->Reward), ResourceType::Star);
    return stars;
}

} // namespace TansyBrook
