// What the decor store shows: the player's choice of a room and of an order, and the list it makes of the items.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/linked_context.h"
#include "binding/property.h"
#include "defs/mall/mall_def.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

class DecorItem;
class DecorItemsFilterPanel;

enum class DecorItemsOrderType : int32_t { PriceAscending = 0, PriceDescending = 1, NewestFirst = 2, OldestFirst = 3 };

/// The room the decor store keeps and the order it lists in, and the panel where the player picks them. Neither is
/// saved: each new page starts with every room, the newest first.
class DecorItemsFilter final : public Context {
public:
    static constexpr char FilterPanelTemplate[] = "UI/MallWindow/DecorFilterPanel";
    using Filtered = Callback<void(const std::vector<Ref<DecorItem>>&)>;

    DecorItemsFilter(std::vector<DecorFilterGroups> filterGroups, std::vector<Ref<DecorItem>> items,
                     Filtered onFiltered);

    /// The room (a slot's location) the list keeps; empty keeps them all.
    const std::string& Filter() const { return _filter; }
    /// Another value refilters, passes the list on and raises Changed.
    void SetFilter(const std::string& filter);
    DecorItemsOrderType Order() const { return _order; }
    /// Another value refilters, passes the list on and raises Changed.
    void SetOrder(DecorItemsOrderType order);
    /// Refilters and passes the list on, for items bought meanwhile.
    void Update();
    std::vector<Ref<DecorItem>> FilteredItems() const;

    /// The items not yet the player's, of that room unless it is empty, in that order; equal keys keep the items'
    /// order.
    static std::vector<Ref<DecorItem>> Apply(const std::vector<Ref<DecorItem>>& items, const std::string& filter,
                                             DecorItemsOrderType order);

    /// Opens the panel on its rooms, or closes it when they are shown.
    void OnFilterButtonClick();
    /// Opens the panel on its orders, or closes it when they are shown.
    void OnSortButtonClick();
    void Dispose() override;

    const std::vector<DecorFilterGroups> FilterGroups;
    /// Every order, in the enumeration's order.
    const std::vector<DecorItemsOrderType> SortingTypes;
    /// The panel, as its page binding shows it.
    const Ref<Property<Ref<IPageContext>>> FilterPanel = New<Property<Ref<IPageContext>>>();
    Event<std::string, DecorItemsOrderType> Changed;

    const Ref<DecorItemsFilterPanel>& Panel() const { return _panel; }

protected:
    void Setup() override;

private:
    /// Opens the panel on this part, or closes it when the part is shown; the other part is hidden either way.
    void TogglePanelPart(Property<bool>& part, Property<bool>& otherPart);

    std::vector<Ref<DecorItem>> _items;
    Filtered _onFiltered;
    Ref<DecorItemsFilterPanel> _panel;
    std::string _filter;
    DecorItemsOrderType _order = DecorItemsOrderType::NewestFirst;
};

} // namespace TansyBrook
