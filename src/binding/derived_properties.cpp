/*
 * Supplies the tolerant comparisons of the floating-point properties, and a combined flag that is
 * recomputed whenever one of its sources changes.
 */
#include "binding/derived_properties.h"

#include <algorithm>
#include <cmath>

namespace TansyBrook {

bool FloatProperty::IsValueDifferent(const float& value) const {
    return std::abs(GetValue() - value) > 0.0001f;
}

bool DoubleProperty::IsValueDifferent(const double& value) const {
    return std::abs(GetValue() - value) > 0.000001;
}

BoolComboProperty::BoolComboProperty(std::vector<PropertyData> innerProperties)
    : _innerProperties(std::move(innerProperties)) {
    for (const PropertyData& inner : _innerProperties)
        inner.Property->OnChange.Subscribe(this, &BoolComboProperty::RecalculateValue);
    RecalculateValue();
}

void BoolComboProperty::Dispose() {
    for (const PropertyData& inner : _innerProperties)
        inner.Property->OnChange.UnsubscribeAll(this);
}

// A flag holds when its value differs from IsInverted, so an inverted one holds while false. With
// no flags at all the result is true.
void BoolComboProperty::RecalculateValue() {
    SetValue(std::ranges::all_of(
        _innerProperties, [](const PropertyData& inner) { return inner.IsInverted != inner.Property->GetValue(); }));
}

} // namespace TansyBrook
