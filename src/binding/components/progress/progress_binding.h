#pragma once

#include "binding/scene/binding.h"

namespace TansyBrook {

/// Shows where the number at Path lies between two bounds, each of which is a setting or a bound number.
class BaseProgressBinding : public Binding {
public:
    /// 0 while nothing is bound.
    float GetValue() const { return _value ? _value->GetFloatValue() : 0; }
    float GetMinValue() const { return _min ? _min->GetFloatValue() : MinValue; }
    float GetMaxValue() const { return _max ? _max->GetFloatValue() : MaxValue; }

    float MinValue = 0;
    float MaxValue = 1;
    // Both are read from the data context of Path.
    std::string MinPath;
    std::string MaxPath;

protected:
    /// 0 at the lower bound and 1 at the upper one; not clamped. With equal bounds it is 1 above them and else 0.
    virtual void ApplyNewValue(float progress) = 0;
    /// True the first time it is asked, for the bindings that show their first value without motion.
    bool TakeFirstValue() { return std::exchange(_isFirst, false); }

    void Bind() override;
    void Unbind() override { _value = _min = _max = nullptr; }
    void OnChange() override;

private:
    Ref<PropertyBase> WatchBound(const std::string& path);

    Ref<PropertyBase> _value;
    Ref<PropertyBase> _min;
    Ref<PropertyBase> _max;
    bool _isFirst = true;
};

} // namespace TansyBrook
