/*
 * Converts property values to and from text, numbers and booleans without knowing their static
 * type. The getters start from GetObjectValue, while SetStringValue parses the text for the
 * property's own Type() and hands the result to SetObjectValue.
 */
#include "binding/property.h"

#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/values/date_time.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

template <class T>
T ConvertValue(const Any& value) {
    // Numbers are cast directly, so as a boolean 0.5 is true.
    if (const std::optional<double> number = value.AsNumber())
        return static_cast<T>(*number);
    if (const std::optional<std::string> text = value.As<std::string>())
        return Parse<T>(*text);
    throw TypeError(fmt::format("Cannot convert '{}' to {}", value.ToString(), TypeId::Of<T>().Name()));
}

Any ParseInteger(std::string_view text, const ValueType* type) {
    // Read separately because its upper half does not fit the int64_t used below.
    if (type->Id == TypeId::Of<uint64_t>())
        return TryParse<uint64_t>(text);
    const Any value = Any::Default(type);
    const std::optional<int64_t> number = TryParse<int64_t>(text);
    return number && type->SetInteger(value.Contents().Address, *number) ? value : Any();
}

} // namespace

// The header declares these instantiations extern, so they must exist here for the program to
// link.
template class Property<bool>;
template class Property<int>;
template class Property<float>;
template class Property<double>;
template class Property<std::string>;

DESCRIBE(PropertyBase) {}

Any ParseValue(std::string_view text, const ValueType* type) {
    switch (type->Kind) {
    case ValueKind::Text: return text;
    case ValueKind::Bool: return TryParse<bool>(text);
    case ValueKind::Integer: return ParseInteger(text, type);
    case ValueKind::Real: {
        // Commas count as digit grouping: "1,234.5" is read as 1234.5, and "1,5" as 15.
        const std::string ungrouped = Replace(text, ",", "");
        return type->Id == TypeId::Of<float>() ? Any(TryParse<float>(ungrouped)) : Any(TryParse<double>(ungrouped));
    }
    default: return type->Id == TypeId::Of<DateTime>() ? Any(DateTime::TryParseIso(Trim(text))) : Any();
    }
}

std::string PropertyBase::GetStringValue() const {
    return GetObjectValue().ToString();
}

float PropertyBase::GetFloatValue() const {
    return ConvertValue<float>(GetObjectValue());
}

bool PropertyBase::GetBoolValue() const {
    return ConvertValue<bool>(GetObjectValue());
}

void PropertyBase::SetStringValue(std::string_view text) {
    try {
        SetObjectValue(Type() ? ParseValue(text, Type()) : Any());
    } catch (const std::exception&) {
        // The unwinding has already released the Changing guard of the failed write, so this one
        // is not dropped as nested. An exception thrown here reaches the caller.
        SetObjectValue({});
    }
}

} // namespace TansyBrook
