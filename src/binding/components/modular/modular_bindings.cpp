// Bindings that derive one value and hand it to a list of modules.

#include "binding/components/modular/binding_module.h"
#include "binding/scene/boolean_binding.h"
#include "core/logging/log.h"
#include "defs/remote/remote_value_def.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(IBooleanBindingModule) {}
DESCRIBE(IStringBindingModule) {}
DESCRIBE(BooleanBindingModule, IBooleanBindingModule) {
    FIELD(InvertCondition);
}

namespace {

/// Gives a component a list of modules.
template <class Base, class T>
class WithModules : public Base {
public:
    void Validate() const override {
        // The base's settings are checked first. Unlike ApplyToModules, this stops at the first
        // module that throws.
        Base::Validate();
        for (const Ref<IBindingModule<T>>& module : Modules)
            module->Validate();
    }

    std::vector<Ref<IBindingModule<T>>> Modules;

protected:
    /// An error in one module is logged, and the others still get the value.
    void ApplyToModules(const T& value) {
        // Modules run in list order, so where two set the same thing the later one wins. Node
        // needs "this->" because the base is a template parameter.
        for (const Ref<IBindingModule<T>>& module : Modules)
            Log::Guard([&] { module->ApplyNewValue(value, *this->Node()); });
    }
};

class ModularBooleanBinding final : public WithModules<BooleanBinding, bool> {
    void ApplyNewValue(bool value) override { ApplyToModules(value); }
};
// Modules is listed for each concrete binding, as the WithModules template has no description of
// its own.
DESCRIBE(ModularBooleanBinding, BooleanBinding) {
    FIELD(Modules);
}

class ModularStringBinding final : public WithModules<PropertyBinding<std::string>, std::string> {
    void Apply(const std::string& value) override { ApplyToModules(value); }
};
DESCRIBE(ModularStringBinding, Binding) {
    FIELD(Modules);
}

// A new check needs a name in the list below and a case in Derive.
enum class RemoteCheck { Boolean, EqualToReference, GreaterThanReference, LessThanReference, EqualToString };
DESCRIBE_ENUM(RemoteCheck, Boolean, EqualToReference, GreaterThanReference, LessThanReference, EqualToString);

/// Tests a value of the remote configuration once, when it starts.
class ModularRemoteBooleanBinding final : public WithModules<Component, bool> {
public:
    std::string RemoteKey;
    RemoteCheck Check = RemoteCheck::Boolean;
    float Reference = 0;
    std::string StringReference;
    bool DefaultValue = false;

private:
    // The result is not kept, and nothing here listens for later changes of the configuration.
    void OnStart() override { ApplyToModules(Derive()); }

    // The type of the fallback picks the type of the remote value: DefaultValue reads a bool, 0.0f
    // a float and std::string() a text.
    template <class T>
    T Remote(T fallback) const {
        return New<RemoteDef<T>>(RemoteKey, std::move(fallback))->Get();
    }

    bool Derive() const {
        switch (Check) {
        case RemoteCheck::Boolean: return Remote(DefaultValue);
        // An exact comparison. With Reference at 3, a remote 3 passes this check and fails both
        // the greater and the less one, while 3.5 passes just the greater.
        case RemoteCheck::EqualToReference: return Remote(0.0f) == Reference;
        case RemoteCheck::GreaterThanReference: return Remote(0.0f) > Reference;
        case RemoteCheck::LessThanReference: return Remote(0.0f) < Reference;
        case RemoteCheck::EqualToString: return Remote(std::string()) == StringReference;
        }
        // Reached only if Check holds a number outside the enumeration, since every case above
        // returns.
        return DefaultValue;
    }
};
DESCRIBE(ModularRemoteBooleanBinding, Component) {
    FIELD(RemoteKey);
    FIELD(Check);
    FIELD(Reference);
    FIELD(StringReference);
    FIELD(DefaultValue);
    FIELD(Modules);
}

} // namespace
} // namespace TansyBrook
