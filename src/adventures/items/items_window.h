// The adventure's inventory: the items the player holds, the name of the one tapped, and the converter that turns them
// into a picture.
#pragma once

#include "adventures/items/item_element.h"
#include "binding/collection.h"
#include "core/commands/command.h"
#include "runtime/values/ordered_map.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class IAdventureItemsController;
class ItemConverter;
class ItemData;
class ItemsData;
class IWindowsService;

/// Names the selected item and points at its cell.
class ItemTooltipPanel final : public Context {
public:
    const std::string& ItemType() const { return ItemTypeProperty->GetValue(); }
    bool IsVisible() const { return IsVisibleProperty->GetValue(); }
    const Ref<ItemElement>& Selected() const { return _selected; }

    void Show(const Ref<ItemElement>& element);
    /// For the template.
    void Hide();
    void OnAnyInput() { Hide(); }
    void Dispose() override;

    /// The member name of the selected item's type, which names its text.
    const Ref<Property<std::string>> ItemTypeProperty = New<Property<std::string>>();
    const Ref<Property<bool>> IsVisibleProperty = New<Property<bool>>();
    /// The selected cell.
    const Ref<Property<Weak<SceneObject>>> TargetProperty = New<Property<Weak<SceneObject>>>();
    /// Nothing fills it.
    const Ref<Property<std::string>> DescriptionProperty = New<Property<std::string>>();

private:
    void Deselect();

    Ref<ItemElement> _selected;
};

/// The cells of one opened items window: one for each item whose shown amount is at least 1, in the order they came.
class ItemsContainer final : public Context {
public:
    explicit ItemsContainer(Ref<ItemTooltipPanel> tooltip) : _tooltip(std::move(tooltip)) {}

    void UpdateItemsList();
    void UpdateItem(const Ref<ItemData>& item);
    /// The item's cell, or none.
    Ref<ItemElement> TryGetItem(const Ref<ItemData>& item) const;
    void Dispose() override;

    const Ref<Collection<ItemElement>> Items = New<Collection<ItemElement>>();

private:
    void Setup() override;
    void Add(const Ref<ItemData>& item);
    void Remove(const Ref<ItemData>& item);
    void OnElementClicked(const Ref<ItemElement>& element);

    Inject<ItemsData> _itemsData;
    Inject<IAdventureItemsController> _items;
    Inject<ItemElement::Factory> _elements;
    Ref<ItemTooltipPanel> _tooltip;
    OrderedMap<Ref<ItemData>, Ref<ItemElement>> _elementsByItem;
};

class ItemsWindow final : public Window {
public:
    ItemsWindow(Ref<ItemTooltipPanel> tooltip, Ref<ItemsContainer> container);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<Collection<ItemElement>>& Items() const;
    const Ref<ItemTooltipPanel>& ItemTooltip() const { return _tooltip; }
    const Ref<ItemsContainer>& ItemContainer() const { return _container; }
    Ref<TansyBrook::ItemConverter> ItemConverter() const;

    void OnConvert();
    /// Does nothing while a conversion runs.
    void OnClose();
    void Dispose() override;

private:
    void Setup() override;
    void CloseOnConverter();

    Inject<TansyBrook::ItemConverter> _converter;
    Ref<ItemTooltipPanel> _tooltip;
    Ref<ItemsContainer> _container;
};

/// Opens the items window and ends when it is shown.
class ShowItemsWindowCommand final : public IExecutableAsyncCommand {
public:
    Task<> Execute() override;

private:
    Inject<Container> _container;
    Inject<IWindowsService> _windows;
};

} // namespace TansyBrook
