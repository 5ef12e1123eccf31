/*
 * Runs one opened items window: cells follow the items' shown amounts, a tap on a cell passes
 * through the container to the tooltip, and a tap on convert hands the container to the converter,
 * whose events close the window. The show command makes the tooltip first, because the container
 * and the window must share that one instance. The window disposes both when it goes.
 */
#include "adventures/items/items_window.h"

#include "adventures/items/item_converter.h"
#include "core/commands/command_executor.h"
#include "model/adventures/items_controller.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(ItemTooltipPanel, Context) {
    PROPERTY(ItemTypeProperty);
    PROPERTY(IsVisibleProperty);
    PROPERTY(TargetProperty);
    PROPERTY(DescriptionProperty);
    COMMAND(Hide);
    COMMAND(OnAnyInput);
}

DESCRIBE(ItemsContainer, Context) {
    PROPERTY(Items);
}

DESCRIBE(ItemsWindow, Window) {
    PROPERTY(Items);
    PROPERTY(ItemTooltip);
    PROPERTY(ItemConverter);
    PROPERTY(ItemContainer);
    COMMAND(OnConvert);
    COMMAND(OnClose);
}

void ItemTooltipPanel::Show(const Ref<ItemElement>& element) {
    // Deselecting first keeps at most one cell highlighted. Tapping the selected cell again clears
    // its flag and sets it anew, so a second tap does not hide the tooltip.
    Deselect();
    _selected = element;
    element->SetIsSelected(true);
    TargetProperty->SetValue(element->SceneObject());
    ItemTypeProperty->SetValue(EnumName(element->Item()->Def->Type));
    IsVisibleProperty->SetValue(true);
}

void ItemTooltipPanel::Hide() {
    IsVisibleProperty->SetValue(false);
    Deselect();
}

void ItemTooltipPanel::Deselect() {
    // The exchange empties the field before the flag changes, so a repeated call finds none and
    // does nothing.
    if (const Ref<ItemElement> selected = std::exchange(_selected, nullptr))
        selected->SetIsSelected(false);
}

void ItemTooltipPanel::Dispose() {
    IsVisibleProperty->SetValue(false);
    TargetProperty->SetValue(nullptr);
    _selected = nullptr;
    Context::Dispose();
}

// Only later changes arrive through this subscription; cells for items already held come from
// UpdateItemsList, which the window calls in its own Setup.
void ItemsContainer::Setup() {
    Context::Setup();
    _items->ItemChanged.Subscribe(this, &ItemsContainer::UpdateItem);
}

void ItemsContainer::UpdateItemsList() {
    for (const Ref<ItemData>& item : _itemsData->Items->Items())
        UpdateItem(item);
}

// Acts only when the shown amount crosses 1: from 0 to 2 a cell is added, from 2 to 1 nothing
// happens here, from 1 to 0 the cell goes. Repeated calls for one item therefore never make a
// second cell.
void ItemsContainer::UpdateItem(const Ref<ItemData>& item) {
    const bool shown = _elementsByItem.Contains(item);
    if (item->DisplayAmount() >= 1 && !shown)
        Add(item);
    else if (item->DisplayAmount() < 1 && shown)
        Remove(item);
}

Ref<ItemElement> ItemsContainer::TryGetItem(const Ref<ItemData>& item) const {
    return _elementsByItem.GetOr(item, nullptr);
}

void ItemsContainer::Add(const Ref<ItemData>& item) {
    const Ref<ItemElement> element = _elements->Create(item);
    element->Clicked.Subscribe(this, &ItemsContainer::OnElementClicked);
    Items->Add(element);
    _elementsByItem.Add(item, element);
}

void ItemsContainer::Remove(const Ref<ItemData>& item) {
    // The item must have a cell, which UpdateItem has checked. The local reference keeps the cell
    // alive while the map and the collection let go of it.
    const Ref<ItemElement> element = _elementsByItem.At(item);
    element->Clicked.UnsubscribeAll(this);
    _elementsByItem.Remove(item);
    Items->Remove(element);
}

void ItemsContainer::OnElementClicked(const Ref<ItemElement>& element) {
    _tooltip->Show(element);
}

void ItemsContainer::Dispose() {
    _items->ItemChanged.UnsubscribeAll(this);
    // The loop needs the map, so the cells are unsubscribed before it is cleared.
    for (const auto& [item, element] : _elementsByItem)
        element->Clicked.UnsubscribeAll(this);
    Items->Clear();
    _elementsByItem.Clear();
    Context::Dispose();
}

ItemsWindow::ItemsWindow(Ref<ItemTooltipPanel> tooltip, Ref<ItemsContainer> container)
    : Window("UI/Adventure/ItemsWindow"), _tooltip(std::move(tooltip)), _container(std::move(container)) {}

const Ref<Collection<ItemElement>>& ItemsWindow::Items() const {
    return _container->Items;
}

Ref<ItemConverter> ItemsWindow::ItemConverter() const {
    return _converter.Get();
}

void ItemsWindow::Setup() {
    _container->UpdateItemsList();
    _converter->UpdateInfo();
    _converter->OnCancelled.Subscribe(this, &ItemsWindow::CloseOnConverter);
    _converter->OnThrowedItems.Subscribe(this, &ItemsWindow::CloseOnConverter);
    Window::Setup();
}

void ItemsWindow::OnConvert() {
    _converter->Convert(_container);
}

void ItemsWindow::OnClose() {
    if (!_converter->IsAnimating())
        Destroy();
}

// Unlike OnClose this does not ask whether a conversion is running, so the converter can close the
// window in the middle of one.
void ItemsWindow::CloseOnConverter() {
    Destroy();
}

void ItemsWindow::Dispose() {
    Window::Dispose();
    _converter->OnCancelled.UnsubscribeAll(this);
    _converter->OnThrowedItems.UnsubscribeAll(this);
    _container->Dispose();
    _tooltip->Dispose();
}

Task<> ShowItemsWindowCommand::Execute() {
    const auto tooltip = New<ItemTooltipPanel>();
    const auto container = _container->Create<ItemsContainer>(tooltip);
    const auto window = _windows->GetScreen<ItemsWindow>(tooltip, container);
    co_await window->CreateActivateAndWaitWhileBecameVisible();
}

} // namespace TansyBrook
