#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/types/container.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

struct WidgetDef;
enum class WidgetType;

/// A feature's button in a bar at the side of the main screen.
class WidgetBase : public Context {
public:
    /// The widget of the definition's type; throws for a type that has none.
    static Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition);

    explicit WidgetBase(Ref<WidgetDef> definition) : Def(std::move(definition)) {}

    const Ref<WidgetDef> Def;
    /// Made by the bar.
    Weak<SceneObject> ViewObject;

    // Set by the widget: whether it wants to be shown, and the end of its countdown in UTC seconds.
    const Ref<Property<bool>> IsEnabledProperty = New<Property<bool>>();
    const Ref<Property<int>> EndTimeProperty = New<Property<int>>();
    // Set by the bar.
    const Ref<Property<bool>> IsActiveProperty = New<Property<bool>>();
    const Ref<Property<bool>> ShowSmallWidgetProperty = New<Property<bool>>();
};

/// Takes in the widgets whose Group is its id when the bar overflows.
class WidgetGroup final : public WidgetBase {
public:
    using WidgetBase::WidgetBase;
};

/// Makes the widgets of one type for a feature that comes after the main screen; that feature binds it.
class IWidgetFactory : public virtual Object {
public:
    virtual TansyBrook::WidgetType WidgetType() const = 0;
    virtual Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition) const = 0;
};

/// The factory of a widget that is made from its definition alone.
template <class Widget, TansyBrook::WidgetType Type>
class WidgetFactoryOf final : public IWidgetFactory {
public:
    TansyBrook::WidgetType WidgetType() const override { return Type; }
    Ref<WidgetBase> Create(Container& container, const Ref<WidgetDef>& definition) const override {
        return container.Create<Widget>(definition);
    }
};

} // namespace TansyBrook
