#pragma once

#include <string>
#include <vector>

#include "defs/lucky_painting/lucky_painting_offer_def.h"
#include "defs/restriction_def.h"

namespace TansyBrook {

/// A picture set of the pictures store, sold for real money.
struct CollectionSetOfferDef : PictureStoreBaseOfferDef {
    /// The store product; its rewards hold the set's collection-set reward.
    std::string ProductId;
    /// Percent, below 100. Above 0 the card also shows the price crossed out as it would be without the discount.
    float Discount = 0;
    /// Not listed in the Mall; the story book and the albums still find it by its product.
    bool SkipMall = false;
};

/// One filter button of the decor store.
struct DecorFilterData {
    std::string Name;
    /// The slots' location it keeps; empty keeps every location.
    std::string Value;
};

/// A row of location filters of the decor store.
struct DecorFilterGroups {
    std::string Name;
    std::vector<DecorFilterData> FiltersData;
};

/// One store of the Mall: its button in the store list, and the page or window it opens.
struct MallStoreDef : virtual Object {
    /// Text key of the store's button and of the window's title while its page is open.
    std::string Name;
    /// Text key of the page's info text.
    std::string Info;
    std::string ItemPrefab;
    std::string PagePrefab;
    /// A navigation path beginning with this opens the store; empty: never chosen by navigation.
    std::string NavigationPath;
    /// Listed only while all of these pass.
    RestrictionList Restriction;
};

/// Loot boxes, the lucky-painting card, picture sets, the levels-set button and the subscription banner.
struct PicturesStoreDef : MallStoreDef {
    std::vector<Ref<PictureStoreBaseOfferDef>> Offers;

    /// The first collection-set offer selling this product, or none.
    Ref<CollectionSetOfferDef> FindCollectionSetOffer(const std::string& productId) const;
};

/// The rooms' decoration for sale.
struct DecorStoreDef : MallStoreDef {
    std::vector<DecorFilterGroups> FilterGroups;
};

/// Opens the wardrobe window.
struct WardrobeStoreDef : MallStoreDef {};

/// Opens the no-ads offer of one event.
struct NoAdsStoreDef : MallStoreDef {
    std::string OfferId;
};

/// A listed placeholder that opens nothing.
struct ComingSoonStoreDef : MallStoreDef {};

/// The shop: its stores in the order of its list.
struct MallDef : virtual Object {
    std::vector<Ref<MallStoreDef>> Stores;

    /// The first pictures store, which the story book, the albums and the no-ads offer look offers up in; or none.
    Ref<PicturesStoreDef> PicturesStore() const;
};

} // namespace TansyBrook
