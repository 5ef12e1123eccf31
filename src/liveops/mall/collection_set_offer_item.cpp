/*
 * Gives a picture set's sale card its bound values. Texts, cover and viewed state are read from
 * the set when asked for, while the pictures, stars, reward and price come from the contents
 * handed over at construction. A click marks the set as viewed and then passes the card to its
 * callback.
 */
#include "liveops/mall/collection_set_offer_item.h"

#include "catalogue/collections/levels_collection_set_data.h"
#include "engine/render/texture.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CollectionSetOfferItem, Context) {
    PROPERTY(Id);
    PROPERTY(Name);
    PROPERTY(Description);
    PROPERTY(CollectionSize);
    PROPERTY(TotalStars);
    PROPERTY(PixelBucksReward);
    PROPERTY(CostProperty);
    PROPERTY(CoverTexture);
    PROPERTY(IsViewedProperty);
    COMMAND(OnClick);
}

CollectionSetOfferItem::CollectionSetOfferItem(Contents contents, ClickCallback onClick)
    : OfferDef(std::move(contents.OfferDef)),
      CollectionSetData(std::move(contents.CollectionSetData)),
      ProductDef(std::move(contents.ProductDef)),
      Levels(std::move(contents.Levels)),
      TotalStars(contents.TotalStars),
      PixelBucksReward(contents.PixelBucksReward),
      CostProperty(New<Property<std::string>>(std::move(contents.Cost))),
      _clickCallback(std::move(onClick)) {}

const std::string& CollectionSetOfferItem::Id() const {
    return CollectionSetData->Id;
}

std::string CollectionSetOfferItem::Name() const {
    return CollectionSetData->Name();
}

std::string CollectionSetOfferItem::Description() const {
    return CollectionSetData->Description();
}

Ref<Engine::Texture> CollectionSetOfferItem::CoverTexture() const {
    if (Ref<Engine::Texture> cover = CollectionSetData->CoverTexture())
        return cover;
    // The picture must be initialized before its texture is read; if that fails, the card has no
    // cover.
    if (Levels.empty() || !Levels.front()->TryInitialize())
        return {};
    return Levels.front()->Texture();
}

Ref<Property<bool>> CollectionSetOfferItem::IsViewedProperty() const {
    // The set's own property, not a copy, so a view recorded elsewhere shows on the card.
    return CollectionSetData->IsViewedProperty;
}

void CollectionSetOfferItem::OnClick() {
    // Marked first, so that the callback finds the set already viewed.
    CollectionSetData->SetIsViewed(true);
    _clickCallback(this);
}

} // namespace TansyBrook
