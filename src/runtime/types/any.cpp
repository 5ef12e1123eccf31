/*
 * Copies, reads and converts values through the function pointers of a ValueType, where a null
 * pointer means the type lacks that operation. Construction clones a value into shared storage,
 * the readers view it as an object, a number or text, and StoreIn tries an exact copy before
 * converting through those views.
 */
#include "runtime/types/any.h"

#include <cmath>

#include <fmt/format.h>

#include "runtime/types/registry.h"

namespace Engine {
namespace {

// False means nothing was stored: the number does not fit or the target takes no numbers. For a
// uint8_t, 300 fails because the cast gives 44.
bool TryStoreNumber(double number, Place place) {
    if (place.Type->SetReal) {
        place.Type->SetReal(place.Address, number);
        return true;
    }
    // Handled before rounding, which would turn 0.5 into 0 and so into false.
    if (place.Type->Kind == ValueKind::Bool)
        return place.Type->SetInteger(place.Address, number != 0);
    // Below 2^63, about 9.22e18, so llrint cannot overflow. NaN fails the comparison too.
    constexpr double Limit = 9e18;
    return place.Type->SetInteger && std::abs(number) < Limit &&
           place.Type->SetInteger(place.Address, std::llrint(number));
}

} // namespace

Any::Any(const ValueType* type, const void* value) : _type(type) {
    void* copy = type->Clone ? type->Clone(value) : nullptr;
    // Clone also gives null when a default is asked of a type without a default constructor.
    if (!copy)
        throw TypeError("Cannot make a value of " + type->Id.Name());
    _value.reset(copy, type->Delete);
}

Any::Any(Place place) {
    if (!place)
        return;
    if (place.Type->Kind == ValueKind::Optional)
        place.Type->ForEach(place.Address, [this](Place, Place content) { *this = Any(content); });
    else if (place.Type->Id == TypeId::Of<Any>())
        *this = *static_cast<const Any*>(place.Address);
    else
        *this = Any(place.Type, place.Address);
}

Any Any::Default(const ValueType* type) {
    return {type, nullptr};
}

bool Any::HasValue() const {
    return _type && (_type->Kind != ValueKind::Reference || AsObject());
}

Ref<Object> Any::AsObject() const {
    return _type && _type->GetObject ? _type->GetObject(_value.get()) : nullptr;
}

std::optional<double> Any::AsNumber() const {
    return _type && _type->GetReal ? std::optional(_type->GetReal(_value.get())) : std::nullopt;
}

std::string Any::ToString() const {
    if (!HasValue())
        return "";
    const void* value = _value.get();
    switch (_type->Kind) {
    case ValueKind::Bool: return _type->GetInteger(value) ? "True" : "False";
    // The exact type is tried first: GetInteger would make a large uint64_t negative, and widening
    // would print 0.1f as 0.10000000149011612.
    case ValueKind::Integer:
        return As<uint64_t>() ? fmt::to_string(*As<uint64_t>()) : fmt::to_string(_type->GetInteger(value));
    case ValueKind::Real: return As<float>() ? fmt::to_string(*As<float>()) : fmt::to_string(_type->GetReal(value));
    case ValueKind::Enum: return Registry::Get().Enum(_type->Id).NameOf(_type->GetInteger(value));
    case ValueKind::Text: return *static_cast<const std::string*>(value);
    case ValueKind::Reference: return AsObject()->ToString();
    default: return _type->ToString ? _type->ToString(value) : _type->Id.Name();
    }
}

void Any::StoreIn(Place place) const {
    const ValueType& target = *place.Type;
    if (_type && _type->Id == target.Id) {
        target.Assign(place.Address, _value.get());
        return;
    }
    if (target.Id == TypeId::Of<Any>()) {
        *static_cast<Any*>(place.Address) = *this;
        return;
    }
    if (!HasValue()) {
        // The default has the target's own type, so this call ends in the exact copy above.
        Default(&target).StoreIn(place);
        return;
    }
    if (target.Kind == ValueKind::Optional) {
        // Converted in a temporary, so a failure throws before the target changes. Insert then
        // moves the content out.
        const Any content = Default(target.ElementType());
        StoreIn(content.Contents());
        target.Insert(place.Address, nullptr, content.Contents().Address);
        return;
    }
    const bool stored = AsNumber() ? TryStoreNumber(*AsNumber(), place)
                                   : AsObject() && target.SetObject && target.SetObject(place.Address, AsObject());
    if (!stored)
        throw TypeError(fmt::format("Cannot store {} as {}", ToString(), target.Id.Name()));
}

} // namespace Engine
