// The Mall's decor store: the rooms' items that the player can still buy, a filter by room and four orders.
#pragma once

#include <vector>

#include "binding/collection.h"
#include "liveops/mall/decor_item.h"
#include "liveops/mall/filter/decor_items_filter.h"
#include "liveops/mall/mall_pages.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class ILocalizationService;
class INativeToasts;
class MallData;
class SlotsData;
struct DecorStoreDef;

/// Lists every priced item of every slot that the player does not own yet, in the slots' order, with a new mark until
/// the player has tapped it. A tap opens the slot's selector on the item, with the Mall put away meanwhile; what was
/// bought there is gone from the list when the Mall comes back.
class MallWindowDecorPage final : public MallStoreWindowPage {
    DESCRIBED(MallWindowDecorPage);

public:
    MallWindowDecorPage(const Ref<DecorStoreDef>& def, const Ref<MallWindow>& parentWindow);

    void OnWindowActiveChanged(bool isActive) override;
    /// No new mark on the item from now on.
    void SetItemViewed(const Ref<DecorItem>& item);
    /// Opens the selector of the item's slot on the item; a locked one instead says what opens it. The item is seen
    /// whatever comes of it.
    Task<> HandleDecorItemClick(Ref<DecorItem> item);
    /// Offers a set of pictures that the player composes; the shipped decor page has no button for it.
    void OnLevelsSetOfferButtonClick();
    void Dispose() override;

    const std::vector<Ref<DecorItem>>& RawDecorItems() const { return _rawDecorItems; }
    /// What the page shows: the filter's list, in its order.
    const Ref<Collection<DecorItem>> Decor = New<Collection<DecorItem>>();
    /// Made with the page.
    Ref<DecorItemsFilter> Filter;

protected:
    void Setup() override;

private:
    void InitDecorItems();
    void OnDecorItemsFiltered(const std::vector<Ref<DecorItem>>& items);
    void DisposeDecorItems();
    /// Why a locked item takes no tap: the story's day it waits for, or the slot to furnish first.
    std::string LockReason(const DecorItem& item) const;

    Inject<MallData> _mallData;
    Inject<CommandExecutor> _commands;
    Inject<SlotsData> _slots;
    Inject<Container> _container;
    LazyInject<INativeToasts> _toasts;
    LazyInject<ILocalizationService> _localization;
    const Ref<DecorStoreDef> _decorDef;
    std::vector<Ref<DecorItem>> _rawDecorItems;
};

} // namespace TansyBrook
