/*
 * Describes the Mall's stores and their offers, and finds the pictures store and its collection
 * sets by type. Code that starts from a product first takes the store from `MallDef`, then asks it
 * for the offer.
 */
#include "defs/mall/mall_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CollectionSetOfferDef, PictureStoreBaseOfferDef) {
    FIELD(ProductId);
    FIELD(Discount);
    FIELD(SkipMall);
}

DESCRIBE(DecorFilterData) {
    FIELD(Name);
    FIELD(Value);
}

DESCRIBE(DecorFilterGroups) {
    FIELD(Name);
    FIELD(FiltersData);
}

DESCRIBE(MallStoreDef) {
    ABSTRACT();
    FIELD(Name);
    FIELD(Info);
    FIELD(ItemPrefab);
    FIELD(PagePrefab);
    FIELD(NavigationPath);
    FIELD(Restriction);
}

DESCRIBE(PicturesStoreDef, MallStoreDef) {
    FIELD(Offers);
}

DESCRIBE(DecorStoreDef, MallStoreDef) {
    FIELD(FilterGroups);
}

DESCRIBE(WardrobeStoreDef, MallStoreDef) {}

DESCRIBE(NoAdsStoreDef, MallStoreDef) {
    FIELD(OfferId);
}

DESCRIBE(ComingSoonStoreDef, MallStoreDef) {}

DESCRIBE(MallDef) {
    FIELD(Stores);
}

// Other kinds of offer share the list, so the cast is tested before `ProductId` is read.
// `SkipMall` is not looked at, so unlisted sets are found too.
Ref<CollectionSetOfferDef> PicturesStoreDef::FindCollectionSetOffer(const std::string& productId) const {
    for (const Ref<PictureStoreBaseOfferDef>& offer : Offers)
        if (auto set = offer.As<CollectionSetOfferDef>(); set && set->ProductId == productId)
            return set;
    return {};
}

// The store's `Restriction` is not checked here.
Ref<PicturesStoreDef> MallDef::PicturesStore() const {
    for (const Ref<MallStoreDef>& store : Stores)
        if (auto pictures = store.As<PicturesStoreDef>())
            return pictures;
    return {};
}

} // namespace TansyBrook
