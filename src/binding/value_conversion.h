// For bindings that show or edit a value of whichever numeric or textual type a view-model publishes. Every function
// takes an empty property as well.
#pragma once

#include "binding/property.h"

namespace TansyBrook {

bool IsNumeric(const Ref<PropertyBase>& property);
/// A text, a number or a date.
bool IsTextual(const Ref<PropertyBase>& property);

/// The value itself, not formatted; an empty text unless the property is textual.
Any GetTextValue(const Ref<PropertyBase>& property);
/// Stores a text as it is, and in a number only if it reads as one. A date is never written.
void SetTextValue(const Ref<PropertyBase>& property, std::string_view text);

/// 0 unless the property is numeric.
double GetNumericValue(const Ref<PropertyBase>& property);
/// An integer takes the number without its fraction, and wraps around where it does not fit.
void SetNumericValue(const Ref<PropertyBase>& property, double number);

} // namespace TansyBrook
