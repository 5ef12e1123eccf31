/*
 * Turns item drops and ready-made drop events into one OnDrop stream. The item methods look up the
 * item data and end in Drop, which raises the event and stores nothing.
 */
#include "adventures/drops/items_drop_visualizer.h"

#include "adventures/drops/drop_events.h"
#include "model/adventures/items_controller.h"
#include "model/adventures/items_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

// The adventure screen publishes it, for its drop binding to find.
DESCRIBE(ItemsDropVisualizer) {}

void ItemsDropVisualizer::DropItem(ItemType type, int amount, Vector3 worldPosition) {
    const Ref<ItemData> item = _items->GetItemData(type);
    // Returning here skips just this item, so DropItems goes on with the rest of its list.
    if (!item)
        return;
    Drop(New<ItemDropEventData>(item, amount, worldPosition));
}

void ItemsDropVisualizer::DropItems(const std::vector<ItemValue>& items, Vector3 worldPosition) {
    for (const ItemValue& item : items)
        DropItem(item.Type, item.Amount, worldPosition);
}

void ItemsDropVisualizer::Drop(const Ref<DropEventData>& dropEvent) {
    OnDrop.Raise(dropEvent);
}

} // namespace TansyBrook
