// The source of the adventure screen's drop animations: what is dropped where, as events the screen turns into icons.
#pragma once

#include <vector>

#include "defs/adventures/items_def.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"
#include "runtime/values/math.h"

namespace TansyBrook {

class DropEventData;
class IAdventureItemsController;
struct ItemValue;

class ItemsDropVisualizer final : public virtual Object {
public:
    /// Nothing for a kind that the items service does not know.
    void DropItem(ItemType type, int amount, Vector3 worldPosition);
    void DropItems(const std::vector<ItemValue>& items, Vector3 worldPosition);
    void Drop(const Ref<DropEventData>& dropEvent);

    Event<Ref<DropEventData>> OnDrop;

private:
    Inject<IAdventureItemsController> _items;
};

} // namespace TansyBrook
