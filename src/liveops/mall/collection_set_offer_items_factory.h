#pragma once

#include <string>
#include <unordered_map>

#include "liveops/mall/collection_set_offer_item.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ILevelsCollectionController;
class InAppsController;
class LevelsCollectionData;

/// Makes the cards of picture sets for sale, each once a run for its product: the Mall, the story book and the
/// albums share them.
class CollectionSetOfferItemsFactory final : public virtual Object {
public:
    /// None when the product, its set reward or the set is missing, or when the set is owned already. A card made
    /// before the set was bought is still given unless `skipOwned`. Each call replaces the card's click callback.
    Ref<CollectionSetOfferItem> Create(const Ref<CollectionSetOfferDef>& offer, bool skipOwned,
                                       CollectionSetOfferItem::ClickCallback onClick = {});

    /// The stars that the pictures pay.
    static int CalculateTotalStarsCount(const LevelList& levels);

private:
    Ref<CollectionSetOfferItem> Build(const Ref<CollectionSetOfferDef>& offer) const;
    std::string GetCost(const std::string& productId) const;

    Inject<LevelsCollectionData> _collections;
    Inject<ILevelsCollectionController> _controller;
    Inject<InAppsController> _inApps;
    /// By product id; nothing leaves it.
    std::unordered_map<std::string, Ref<CollectionSetOfferItem>> _itemsCache;
};

} // namespace TansyBrook
