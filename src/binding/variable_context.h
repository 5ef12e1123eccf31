#pragma once

#include <vector>

#include "binding/context.h"

namespace TansyBrook {

/// The bindings whose paths pass through one context, each once and in the order they came.
class BindingDependencies {
public:
    void Add(IBinding& binding);
    /// Forgets them all and re-binds those that are still alive, which records them afresh.
    void Rebind();

private:
    std::vector<Weak<IBinding>> _bindings;
};

/// A replaceable sub-model, seen without its type.
class VariableContextBase : public Context {
public:
    DESCRIBED_AS(VariableContextBase);

    const Ref<Object>& ObjectValue() const { return _value; }
    /// None when the value is not a Context.
    Ref<Context> BaseValue() const { return _value.As<Context>(); }

    /// Raised after the value was replaced and the bindings through it have re-bound.
    Event<> OnChange;

protected:
    explicit VariableContextBase(Object* value) : _value(value) {}

    void Replace(Object* value);

private:
    friend class CollectionBase;

    void AddBindingDependency(IBinding& binding) override { _dependencies.Add(binding); }

    Ref<Object> _value;
    BindingDependencies _dependencies;
};

/// A replaceable sub-model. Published as `FooVariableContext`, it is the path segment `Foo`, and the bindings whose
/// paths pass through it re-bind when it is given another object. T may be forward-declared.
template <class T>
class VariableContext final : public VariableContextBase {
public:
    explicit VariableContext(const Ref<T>& value = nullptr) : VariableContextBase(value.Identity()) {}

    Ref<T> Value() const { return ObjectValue().template As<T>(); }
    void SetValue(const Ref<T>& value) { Replace(value.Identity()); }
};

} // namespace TansyBrook
