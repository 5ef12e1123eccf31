#pragma once

#include <string>

#include "binding/context.h"
#include "binding/property.h"
#include "catalogue/pictures/level_data.h"

namespace Engine {
class Texture;
}

namespace TansyBrook {

class LevelsCollectionSetData;
struct CollectionSetOfferDef;
struct ProductDef;

/// The card of a picture set for sale. What it shows is what the set and the store held when it was made, except for
/// a price the store did not have yet, which its factory fills in later.
class CollectionSetOfferItem final : public Context {
public:
    using ClickCallback = Callback<void(Ref<CollectionSetOfferItem>)>;

    struct Contents {
        Ref<CollectionSetOfferDef> OfferDef;
        Ref<LevelsCollectionSetData> CollectionSetData;
        Ref<TansyBrook::ProductDef> ProductDef;
        /// The set's pictures that the player does not have yet.
        LevelList Levels;
        /// Blank when the store has no price for the product.
        std::string Cost;
        int TotalStars = 0;
        int PixelBucksReward = 0;
    };

    CollectionSetOfferItem(Contents contents, ClickCallback onClick);

    const std::string& Id() const;
    std::string Name() const;
    std::string Description() const;
    int CollectionSize() const { return static_cast<int>(Levels.size()); }
    const std::string& Cost() const { return CostProperty->GetValue(); }
    /// The set's own cover, else its first picture; none without either.
    Ref<Engine::Texture> CoverTexture() const;
    Ref<Property<bool>> IsViewedProperty() const;

    void SetClickCallback(ClickCallback onClick) { _clickCallback = std::move(onClick); }
    /// Also ends the set's time as a new one.
    void OnClick();
    void Dispose() override { _clickCallback = {}; }

    const Ref<CollectionSetOfferDef> OfferDef;
    const Ref<LevelsCollectionSetData> CollectionSetData;
    const Ref<TansyBrook::ProductDef> ProductDef;
    const LevelList Levels;
    const int TotalStars;
    const int PixelBucksReward;
    const Ref<Property<std::string>> CostProperty;

private:
    ClickCallback _clickCallback;
};

} // namespace TansyBrook
