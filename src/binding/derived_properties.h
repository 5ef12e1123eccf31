#pragma once

#include <functional>
#include <vector>

#include "binding/property.h"

namespace TansyBrook {

/// Ignores changes of up to 0.0001.
class FloatProperty final : public Property<float> {
public:
    using Property::Property;

private:
    bool IsValueDifferent(const float& value) const override;
};

/// Ignores changes of up to 0.000001.
class DoubleProperty final : public Property<double> {
public:
    using Property::Property;

private:
    bool IsValueDifferent(const double& value) const override;
};

/// A value worked out from another property, until it is disposed.
template <class T, class Source>
class FuncProperty final : public Property<T> {
public:
    FuncProperty(Ref<Property<Source>> dependence, std::function<T(const Source&)> func)
        : _dependence(std::move(dependence)), _func(std::move(func)) {
        if (_dependence && _func) {
            HandleDependenceChange();
            _dependence->OnChange.Subscribe(this, &FuncProperty::HandleDependenceChange);
        }
    }

    void Dispose() override {
        if (_dependence)
            _dependence->OnChange.UnsubscribeAll(this);
    }

private:
    void HandleDependenceChange() { this->SetValue(_func(_dependence->GetValue())); }

    Ref<Property<Source>> _dependence;
    std::function<T(const Source&)> _func;
};

/// True while all of its flags hold, until it is disposed.
class BoolComboProperty final : public Property<bool> {
public:
    struct PropertyData {
        Ref<TansyBrook::Property<bool>> Property;
        bool IsInverted = false;
    };

    explicit BoolComboProperty(std::vector<PropertyData> innerProperties);

    void Dispose() override;

private:
    void RecalculateValue();

    std::vector<PropertyData> _innerProperties;
};

} // namespace TansyBrook
