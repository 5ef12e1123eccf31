/*
 * Backs one cell of the items window: icon and shown amount are read straight from the item the
 * cell was made for, only the selected flag is the cell's own, and a tap goes out as an event
 * carrying the cell.
 */
#include "adventures/items/item_element.h"

#include "model/adventures/items_data.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(ItemElement, Context, ISceneObjectLinkedContext) {
    PROPERTY(Icon);
    PROPERTY(AmountProperty);
    PROPERTY(IsSelectedProperty);
    COMMAND(OnClick);
}

Ref<ItemElement> ItemElement::Factory::Create(const Ref<ItemData>& item) const {
    return _container->Create<ItemElement>(item);
}

ItemElement::ItemElement(Ref<ItemData> item) : _item(std::move(item)) {}

const std::string& ItemElement::Icon() const {
    return _item->Icon();
}

const Ref<Property<int>>& ItemElement::AmountProperty() const {
    return _item->DisplayAmountProperty;
}

void ItemElement::OnClick() {
    Clicked.Raise(this);
}

} // namespace TansyBrook
