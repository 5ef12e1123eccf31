// The decor store's panel of rooms and orders, which edits its DecorItemsFilter.
#pragma once

#include <cstdint>
#include <string>

#include "binding/collection.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "defs/mall/mall_def.h"
#include "liveops/mall/filter/decor_items_filter.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// One room of the panel.
class DecorFilterButton final : public Context {
public:
    using Clicked = Callback<void(const Ref<DecorFilterButton>&)>;

    DecorFilterButton(const DecorFilterData& data, Clicked onClick)
        : Filter(data.Value), FilterName(data.Name), _onClick(std::move(onClick)) {}

    void OnClick() { _onClick(this); }

    /// The location it keeps; empty keeps them all.
    const std::string Filter;
    /// The text key of its label.
    const std::string FilterName;
    const Ref<Property<bool>> IsSelected = New<Property<bool>>();

private:
    Clicked _onClick;
};

/// One order of the panel.
class DecorOrderButton final : public Context {
public:
    using Clicked = Callback<void(const Ref<DecorOrderButton>&)>;

    DecorOrderButton(DecorItemsOrderType order, Clicked onClick) : Order(order), _onClick(std::move(onClick)) {}

    void OnClick() { _onClick(this); }

    const DecorItemsOrderType Order;
    const Ref<Property<bool>> IsSelected = New<Property<bool>>();

private:
    Clicked _onClick;
};

/// A row of rooms under its label.
class DecorFiltersGroup final : public Context {
public:
    explicit DecorFiltersGroup(std::string groupName) : GroupName(std::move(groupName)) {}

    /// The text key of its label.
    const std::string GroupName;
    const Ref<Collection<DecorFilterButton>> Filters = New<Collection<DecorFilterButton>>();
};

/// Its rooms come from the store's definition, in their order, and its orders are the price's two and the unlock
/// day's two. It marks the filter's choice, whoever makes it.
class DecorItemsFilterPanel final : public Context, public virtual IPageContext {
public:
    enum class VisibilityOption : uint8_t { All = 0, Filter = 1, Sorting = 2 };

    DecorItemsFilterPanel(std::string templatePath, const Ref<DecorItemsFilter>& filter);

    std::string TemplatePath() const override { return PrefabPath; }

    void HandleFilterChange(const std::string& filter, DecorItemsOrderType order);
    void HandleFilterButtonClick(const Ref<DecorFilterButton>& button);
    void HandleOrderButtonClick(const Ref<DecorOrderButton>& button);
    void SetVisible(bool visible, VisibilityOption option);
    void OnCloseButtonClick();
    void Dispose() override;

    const std::string PrefabPath;
    const Ref<Collection<DecorFiltersGroup>> FiltersGroups = New<Collection<DecorFiltersGroup>>();
    const Ref<Collection<DecorOrderButton>> PriceSort = New<Collection<DecorOrderButton>>();
    const Ref<Collection<DecorOrderButton>> AgeSort = New<Collection<DecorOrderButton>>();
    const Ref<Property<bool>> IsVisible = New<Property<bool>>();
    const Ref<Property<bool>> FilterIsVisible = New<Property<bool>>();
    const Ref<Property<bool>> SortingIsVisible = New<Property<bool>>();

protected:
    void Setup() override;

private:
    Weak<DecorItemsFilter> _filter;
};

} // namespace TansyBrook
