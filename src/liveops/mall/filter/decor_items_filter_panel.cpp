/*
 * Builds the buttons for rooms and orders and keeps their marks in step with the filter. A click
 * does not mark its button directly: it sets the value on the filter, whose Changed event comes
 * back to HandleFilterChange, which marks the buttons. A choice made elsewhere therefore shows up
 * here in the same way.
 */
#include "liveops/mall/filter/decor_items_filter_panel.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

using DecorPanelVisibilityOption = DecorItemsFilterPanel::VisibilityOption;

DESCRIBE_ENUM(DecorPanelVisibilityOption, All, Filter, Sorting);

DESCRIBE(DecorFilterButton, Context) {
    PROPERTY(Filter);
    PROPERTY(FilterName);
    PROPERTY(IsSelected);
    COMMAND(OnClick);
}

DESCRIBE(DecorOrderButton, Context) {
    PROPERTY(Order);
    PROPERTY(IsSelected);
    COMMAND(OnClick);
}

DESCRIBE(DecorFiltersGroup, Context) {
    PROPERTY(GroupName);
    PROPERTY(Filters);
}

DESCRIBE(DecorItemsFilterPanel, Context) {
    PROPERTY(PrefabPath);
    PROPERTY(FiltersGroups);
    PROPERTY(PriceSort);
    PROPERTY(AgeSort);
    PROPERTY(IsVisible);
    PROPERTY(FilterIsVisible);
    PROPERTY(SortingIsVisible);
    COMMAND(OnCloseButtonClick);
}

// The filter holds the panel strongly, so the panel keeps only a weak reference back; two strong
// ones would keep each other alive.
DecorItemsFilterPanel::DecorItemsFilterPanel(std::string templatePath, const Ref<DecorItemsFilter>& filter)
    : PrefabPath(std::move(templatePath)), _filter(filter) {}

void DecorItemsFilterPanel::Setup() {
    const Ref<DecorItemsFilter> filter = _filter;
    for (const DecorFilterGroups& groupDef : filter->FilterGroups) {
        const auto group = New<DecorFiltersGroup>(groupDef.Name);
        for (const DecorFilterData& data : groupDef.FiltersData)
            group->Filters->Add(New<DecorFilterButton>(
                data, DecorFilterButton::Clicked(this, &DecorItemsFilterPanel::HandleFilterButtonClick)));
        FiltersGroups->Add(group);
    }
    for (const DecorItemsOrderType order : filter->SortingTypes) {
        const auto button = New<DecorOrderButton>(
            order, DecorOrderButton::Clicked(this, &DecorItemsFilterPanel::HandleOrderButtonClick));
        // Sorts the orders into the two bound collections; within each, buttons keep the sequence
        // of SortingTypes.
        switch (order) {
        case DecorItemsOrderType::PriceAscending:
        case DecorItemsOrderType::PriceDescending: PriceSort->Add(button); break;
        case DecorItemsOrderType::NewestFirst:
        case DecorItemsOrderType::OldestFirst: AgeSort->Add(button); break;
        }
    }
    // Marks the starting choice by hand, since Changed is raised only when a value differs. It
    // must follow the loops above, because it walks the buttons they add.
    HandleFilterChange(filter->Filter(), filter->Order());
    filter->Changed.Subscribe(this, &DecorItemsFilterPanel::HandleFilterChange);
}

// Each button is set on each call, so the old mark goes as the new one appears: PriceDescending
// marks one price button and clears the other and both age buttons. A room that no button carries
// leaves all room buttons unmarked.
void DecorItemsFilterPanel::HandleFilterChange(const std::string& filter, DecorItemsOrderType order) {
    for (const Ref<DecorFiltersGroup>& group : *FiltersGroups)
        for (const Ref<DecorFilterButton>& button : *group->Filters)
            button->IsSelected->SetValue(button->Filter == filter);
    for (const Ref<DecorOrderButton>& button : *PriceSort)
        button->IsSelected->SetValue(button->Order == order);
    for (const Ref<DecorOrderButton>& button : *AgeSort)
        button->IsSelected->SetValue(button->Order == order);
}

// Does nothing once the filter is gone. A click on the room already chosen ends in SetFilter, and
// the marks stay as they are.
void DecorItemsFilterPanel::HandleFilterButtonClick(const Ref<DecorFilterButton>& button) {
    if (const Ref<DecorItemsFilter> filter = _filter)
        filter->SetFilter(button->Filter);
}

void DecorItemsFilterPanel::HandleOrderButtonClick(const Ref<DecorOrderButton>& button) {
    if (const Ref<DecorItemsFilter> filter = _filter)
        filter->SetOrder(button->Order);
}

// The option matters only when showing: true with Filter shows the rooms and hides the orders,
// while false hides the panel and both parts whichever option is given.
void DecorItemsFilterPanel::SetVisible(bool visible, VisibilityOption option) {
    IsVisible->SetValue(visible);
    switch (option) {
    case VisibilityOption::All:
        SortingIsVisible->SetValue(visible);
        FilterIsVisible->SetValue(visible);
        break;
    case VisibilityOption::Filter:
        SortingIsVisible->SetValue(false);
        FilterIsVisible->SetValue(visible);
        break;
    case VisibilityOption::Sorting:
        SortingIsVisible->SetValue(visible);
        FilterIsVisible->SetValue(false);
        break;
    }
}

// Clears the part flags as well as the panel's. The filter's toggle reads those flags, so a part
// left at true would make the next press close instead of open.
void DecorItemsFilterPanel::OnCloseButtonClick() {
    IsVisible->SetValue(false);
    SortingIsVisible->SetValue(false);
    FilterIsVisible->SetValue(false);
}

void DecorItemsFilterPanel::Dispose() {
    // Unsubscribes before the buttons are dropped, so no later change calls into a disposed panel.
    // A filter that is already gone needs no unsubscribing.
    if (const Ref<DecorItemsFilter> filter = _filter)
        filter->Changed.UnsubscribeAll(this);
    for (const Ref<DecorFiltersGroup>& group : *FiltersGroups)
        group->Filters->Clear();
    FiltersGroups->Clear();
    AgeSort->Clear();
    PriceSort->Clear();
}

} // namespace TansyBrook
