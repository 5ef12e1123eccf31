// One cell of the adventure's items window.
#pragma once

#include "binding/context.h"
#include "binding/linked_context.h"
#include "binding/property.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ItemData;

/// Shows an item the player holds. Its template writes the cell's scene object into it, where the flights of the
/// converter start.
class ItemElement final : public Context, public ISceneObjectLinkedContext {
public:
    class Factory : public virtual Object {
    public:
        Ref<ItemElement> Create(const Ref<ItemData>& item) const;

    private:
        Inject<Container> _container;
    };

    explicit ItemElement(Ref<ItemData> item);

    const Ref<ItemData>& Item() const { return _item; }
    const std::string& Icon() const;
    /// The item's shown amount itself, so that the cell follows a conversion's reservation.
    const Ref<Property<int>>& AmountProperty() const;
    bool IsSelected() const { return IsSelectedProperty->GetValue(); }
    void SetIsSelected(bool selected) { IsSelectedProperty->SetValue(selected); }
    void OnClick();

    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();

    Event<Ref<ItemElement>> Clicked;

private:
    Ref<ItemData> _item;
};

} // namespace TansyBrook
