/*
 * Registers the items controller and the item reward applier under their interfaces, and the cell
 * factory under its own type.
 */
#include "adventures/items_installer.h"

#include "adventures/items/item_element.h"
#include "model/adventures/item_reward.h"
#include "model/adventures/items_controller.h"

namespace TansyBrook {

void InstallItems(Container& container) {
    container.Bind<ItemsController>().As<IAdventureItemsController>().Eager();
    container.Bind<ItemRewardApplier>().As<IRewardApplier>();
    container.Bind<ItemElement::Factory>();
}

} // namespace TansyBrook
