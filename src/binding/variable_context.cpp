/*
 * Records bindings weakly and makes them bind again when the value they pass through is replaced.
 */
#include "binding/variable_context.h"

#include <algorithm>

#include "runtime/types/describe.h"

namespace TansyBrook {

void BindingDependencies::Add(IBinding& binding) {
    const Object* identity = &binding;
    if (std::ranges::find(_bindings, identity, &Weak<IBinding>::Identity) != _bindings.end())
        return;
    // Dead entries are swept just when the vector would have to grow, which spares most calls the
    // sweep.
    if (_bindings.size() == _bindings.capacity())
        std::erase_if(_bindings, [](const Weak<IBinding>& recorded) { return !recorded; });
    _bindings.emplace_back(&binding);
}

void BindingDependencies::Rebind() {
    // The list is emptied before the loop, because a binding may call Add again while it re-binds.
    for (const Weak<IBinding>& binding : std::exchange(_bindings, {})) {
        if (binding)
            binding->OnContextChange();
    }
}

DESCRIBE(VariableContextBase, Context) {
    ABSTRACT();
    PROPERTY_AS("Value", ObjectValue);
    PROPERTY(BaseValue);
}

void VariableContextBase::Replace(Object* value) {
    if (_value == value)
        return;
    _value = value;
    _dependencies.Rebind();
    OnChange.Raise();
}

} // namespace TansyBrook
