/*
 * Registers the classes that the chest window and the item converter obtain by injection, in the
 * container it is handed.
 */
#include "adventures/items/adventure_items_installer.h"

#include "adventures/items/chest_window.h"
#include "adventures/items/item_converter_appraiser.h"
#include "adventures/items/reward_drop_effects.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallAdventureItems(Container& container) {
    container.Bind<ResourceRewardDropEffectsFactory>();
    container.Bind<ChestItemFlowOperationFactory>();
    // Bound under its base type too, since ChestWindow injects ChestItemsFactory and not this
    // class.
    container.Bind<CustomChestItemsFactory>().As<ChestItemsFactory>();
    container.Bind<LevelsChestItemsFactory>();
    container.Bind<ItemConverterAppraiser>().Eager();
    container.Bind<ItemConverter>().Eager();
}

} // namespace TansyBrook
