#pragma once

#include "binding/context.h"

namespace TansyBrook {

/// What a template sees of a selectable item: `IsSelected` and `OnClick`.
class SelectableItemContext : public Context {
public:
    bool IsSelected() const { return IsSelectedProperty->GetValue(); }
    void SetIsSelected(bool selected) { IsSelectedProperty->SetValue(selected); }
    virtual void OnClick() = 0;

    const Ref<Property<bool>> IsSelectedProperty = New<Property<bool>>();
};

/// One item of a list to pick from. It only reports its clicks; the list's owner sets the flags. T is the derived
/// class, which is described with SelectableItemContext as its base.
template <class T>
class BaseSelectableItemContext : public SelectableItemContext {
public:
    void OnClick() override { Clicked.Raise(static_cast<T*>(this)); }

    Event<Ref<T>> Clicked;

private:
    BaseSelectableItemContext() = default;
    friend T;
};

} // namespace TansyBrook
