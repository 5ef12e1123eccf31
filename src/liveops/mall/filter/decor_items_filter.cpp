/*
 * Keeps the full list of decor items with the chosen room and order, and derives the shown list
 * from them on demand. A new choice is stored, then Update hands the fresh list to the page's
 * callback, then Changed tells listeners such as the panel. The panel is made in Setup and the two
 * button handlers use it, so they work only between Setup and Dispose.
 */
#include "liveops/mall/filter/decor_items_filter.h"

#include <algorithm>
#include <functional>

#include "liveops/mall/decor_item.h"
#include "liveops/mall/filter/decor_items_filter_panel.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(DecorItemsOrderType, PriceAscending, PriceDescending, NewestFirst, OldestFirst);

DESCRIBE(DecorItemsFilter, Context) {
    PROPERTY(FilterPanel);
    COMMAND(OnFilterButtonClick);
    COMMAND(OnSortButtonClick);
}

DecorItemsFilter::DecorItemsFilter(std::vector<DecorFilterGroups> filterGroups, std::vector<Ref<DecorItem>> items,
                                   Filtered onFiltered)
    : FilterGroups(std::move(filterGroups)),
      SortingTypes{DecorItemsOrderType::PriceAscending, DecorItemsOrderType::PriceDescending,
                   DecorItemsOrderType::NewestFirst, DecorItemsOrderType::OldestFirst},
      _items(std::move(items)),
      _onFiltered(std::move(onFiltered)) {}

void DecorItemsFilter::Setup() {
    _panel = New<DecorItemsFilterPanel>(FilterPanelTemplate, this);
    FilterPanel->SetValue(_panel);
}

void DecorItemsFilter::SetFilter(const std::string& filter) {
    // Picking the current room again neither rebuilds the list nor raises Changed.
    if (filter == _filter)
        return;
    _filter = filter;
    // Follows the assignment, because FilteredItems reads the stored room and order.
    Update();
    Changed.Raise(_filter, _order);
}

void DecorItemsFilter::SetOrder(DecorItemsOrderType order) {
    if (order == _order)
        return;
    _order = order;
    Update();
    Changed.Raise(_filter, _order);
}

void DecorItemsFilter::Update() {
    _onFiltered(FilteredItems());
}

std::vector<Ref<DecorItem>> DecorItemsFilter::FilteredItems() const {
    return Apply(_items, _filter, _order);
}

std::vector<Ref<DecorItem>> DecorItemsFilter::Apply(const std::vector<Ref<DecorItem>>& items, const std::string& filter,
                                                    DecorItemsOrderType order) {
    std::vector<Ref<DecorItem>> shown;
    // Builds a new list and leaves the source whole, so widening the room later brings items back.
    // Ownership is asked on each pass, which is how bought items drop out.
    for (const Ref<DecorItem>& item : items)
        if (!item->IsAcquired() && (filter.empty() || item->Location() == filter))
            shown.push_back(item);
    const auto cost = [](const Ref<DecorItem>& item) { return item->Cost(); };
    const auto day = [](const Ref<DecorItem>& item) { return item->UnlockDay(); };
    switch (order) {
    // With costs 50, 20, 50 the 20 comes first and the two 50s stay in their given order.
    case DecorItemsOrderType::PriceAscending: std::ranges::stable_sort(shown, std::less{}, cost); break;
    case DecorItemsOrderType::PriceDescending: std::ranges::stable_sort(shown, std::greater{}, cost); break;
    case DecorItemsOrderType::NewestFirst: std::ranges::stable_sort(shown, std::less{}, day); break;
    case DecorItemsOrderType::OldestFirst: std::ranges::stable_sort(shown, std::greater{}, day); break;
    }
    return shown;
}

void DecorItemsFilter::OnFilterButtonClick() {
    TogglePanelPart(*_panel->FilterIsVisible, *_panel->SortingIsVisible);
}

void DecorItemsFilter::OnSortButtonClick() {
    TogglePanelPart(*_panel->SortingIsVisible, *_panel->FilterIsVisible);
}

// The part's own state decides, not the panel's: with rooms shown, the sort button keeps the panel
// open and swaps to orders, and a second press closes it.
void DecorItemsFilter::TogglePanelPart(Property<bool>& part, Property<bool>& otherPart) {
    const bool open = !part.GetValue();
    _panel->IsVisible->SetValue(open);
    part.SetValue(open);
    otherPart.SetValue(false);
}

void DecorItemsFilter::Dispose() {
    // Emptied before the panel is disposed, so a repeated Dispose finds no panel to dispose again.
    if (const Ref<DecorItemsFilterPanel> panel = std::exchange(_panel, nullptr))
        panel->Dispose();
    FilterPanel->SetValue(nullptr);
    _items.clear();
    _onFiltered = nullptr;
}

} // namespace TansyBrook
