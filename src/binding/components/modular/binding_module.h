#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// One effect of a modular binding. In a template it is an entry of "Modules" whose "$Type" names its class.
template <class T>
class IBindingModule : public virtual Object {
public:
    /// `container` is the node of the binding.
    virtual void ApplyNewValue(T value, SceneObject& container) = 0;
    /// Throws when a setting cannot work; for the content check.
    virtual void Validate() const {}
};

using IBooleanBindingModule = IBindingModule<bool>;
using IStringBindingModule = IBindingModule<std::string>;

/// A boolean module whose value the template may invert.
class BooleanBindingModule : public IBooleanBindingModule {
public:
    void ApplyNewValue(bool value, SceneObject& container) final { Apply(value != InvertCondition, container); }

    bool InvertCondition = false;

protected:
    virtual void Apply(bool isOn, SceneObject& container) = 0;
};

} // namespace TansyBrook
