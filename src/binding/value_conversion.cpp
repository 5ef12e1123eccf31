/*
 * Reads and writes a property through its runtime type, so that a binding can handle text, numbers
 * and dates alike. The kind tests come first in each function: a reader falls back to a neutral
 * value and a writer leaves the property alone when the kind does not fit.
 */
#include "binding/value_conversion.h"

#include "runtime/values/date_time.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

const ValueType* TypeOf(const Ref<PropertyBase>& property) {
    return property ? property->Type() : nullptr;
}

bool Holds(const Ref<PropertyBase>& property, ValueKind kind) {
    return TypeOf(property) && TypeOf(property)->Kind == kind;
}

/// Drops high bits until the number fits.
void StoreWrapped(int64_t number, Place place) {
    // The candidates go from the full number to its low 8 bits, so one that fits is stored
    // unchanged. For an unsigned 8-bit target, 300 is refused until the cast to 8 bits gives 44,
    // and -56 ends as 200.
    const int64_t narrowed[] = {number,
                                static_cast<int32_t>(number),
                                static_cast<uint32_t>(number),
                                static_cast<int16_t>(number),
                                static_cast<uint16_t>(number),
                                static_cast<int8_t>(number),
                                static_cast<uint8_t>(number)};
    for (const int64_t candidate : narrowed) {
        if (place.Type->SetInteger(place.Address, candidate))
            return;
    }
}

} // namespace

bool IsNumeric(const Ref<PropertyBase>& property) {
    return Holds(property, ValueKind::Integer) || Holds(property, ValueKind::Real);
}

bool IsTextual(const Ref<PropertyBase>& property) {
    // A date is told by its type id, not by its kind.
    return Holds(property, ValueKind::Text) || IsNumeric(property) ||
           (TypeOf(property) && TypeOf(property)->Id == TypeId::Of<DateTime>());
}

Any GetTextValue(const Ref<PropertyBase>& property) {
    return IsTextual(property) ? property->GetObjectValue() : Any("");
}

void SetTextValue(const Ref<PropertyBase>& property, std::string_view text) {
    if (!Holds(property, ValueKind::Text) && !IsNumeric(property))
        return;
    // A text that does not parse gives no value, and the property keeps its old one.
    if (const Any value = ParseValue(text, property->Type()); value.HasValue())
        property->SetObjectValue(value);
}

double GetNumericValue(const Ref<PropertyBase>& property) {
    // The result of AsNumber is dereferenced untested, so the numeric check must come before it.
    return IsNumeric(property) ? *property->GetObjectValue().AsNumber() : 0;
}

void SetNumericValue(const Ref<PropertyBase>& property, double number) {
    if (!IsNumeric(property))
        return;
    // The number is first stored in a default value of the property's own type, so that
    // SetObjectValue is given the type it holds.
    const Any value = Any::Default(property->Type());
    if (Holds(property, ValueKind::Real))
        Any(number).StoreIn(value.Contents());
    else
        StoreWrapped(SaturatingCast<int64_t>(number), value.Contents());
    property->SetObjectValue(value);
}

} // namespace TansyBrook
