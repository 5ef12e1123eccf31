// What the adventure items held are worth when they turn into a picture.
#pragma once

#include "adventures/items/item_converter.h"

namespace TansyBrook {

/// Values every item the player holds at its ConvertProfit, and chooses what a conversion takes. Made once for a loaded
/// adventure; the converter and the converter's restriction kind read it.
class ItemConverterAppraiser final : public Context {
public:
    float TotalProfit() const { return TotalProfitProperty->GetValue(); }
    /// The items are worth at least the price.
    bool CanConvert() const { return CanConvertProperty->GetValue(); }
    bool IsAnimating() const { return IsAnimatingProperty->GetValue(); }
    int PaintingPrice() const;

    void UpdateInfo();
    bool CanAfford() const;
    /// Items whose worth covers the price: equal counts of several kinds first, then single kinds. A greedy payment
    /// makes up a remainder with one item more, and gives back what the overpayment allows.
    ItemConverter::Payment CollectPayment(bool greedy) const;
    void Dispose() override;

    const Ref<Property<float>> TotalProfitProperty = New<Property<float>>();
    const Ref<Property<bool>> CanConvertProperty = New<Property<bool>>();
    /// Set by the converter for as long as a conversion runs.
    const Ref<Property<bool>> IsAnimatingProperty = New<Property<bool>>();

private:
    void Setup() override;
    void OnItemChanged(const Ref<ItemData>& item);

    Inject<GameDef> _gameDef;
    Inject<ItemsData> _itemsData;
    Inject<IAdventureItemsController> _items;
};

} // namespace TansyBrook
