#pragma once

#include "binding/property.h"

namespace TansyBrook {

/// Gives a view-model a component or a node, if the property is a Weak or a Ref of exactly that class.
template <class T>
void HandOver(const Ref<T>& component, const Ref<PropertyBase>& property) {
    if (const auto observing = property.As<Property<Weak<T>>>())
        observing->SetValue(component);
    else if (const auto owning = property.As<Property<Ref<T>>>())
        owning->SetValue(component);
}

} // namespace TansyBrook
