#include "adventures/items_installer.h"

#include "model/adventures/item_reward.h"
#include "model/adventures/items_controller.h"

namespace TansyBrook {

void InstallItems(Container& container) {
    container.Bind<ItemsController>().As<IAdventureItemsController>().Eager();
    container.Bind<ItemRewardApplier>().As<IRewardApplier>();
    // TODO(adventures/items): ItemElement.Factory, for the items window's grid.
}

} // namespace TansyBrook
