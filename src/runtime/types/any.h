#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/objects/object.h"

namespace Engine {

class Json;
class JsonReading;
class JsonWriting;
struct ValueType;

enum class ValueKind { Bool, Integer, Real, Enum, Text, Reference, Optional, List, Map, Record };

/// Where a value lives and what it is.
struct Place {
    void* Address = nullptr;
    const ValueType* Type = nullptr;

    explicit operator bool() const { return Address != nullptr; }
};

/// What generic code can do with a value of one C++ type. Operations that the type lacks are null.
struct ValueType {
    TypeId Id;
    ValueKind Kind = ValueKind::Record;
    /// A new value: a copy, or the default for null.
    void* (*Clone)(const void* value) = nullptr;
    void (*Delete)(void* value) = nullptr;
    void (*Assign)(void* to, const void* from) = nullptr;

    // Booleans, integers and enumerations have both pairs; reals the second.
    int64_t (*GetInteger)(const void* value) = nullptr;
    /// False, storing nothing, when the number does not fit.
    bool (*SetInteger)(void* value, int64_t number) = nullptr;
    double (*GetReal)(const void* value) = nullptr;
    void (*SetReal)(void* value, double number) = nullptr;

    // Ref<T> and Weak<T>.
    TypeId Pointee;
    Ref<Object> (*GetObject)(const void* value) = nullptr;
    /// False, storing nothing, when the object is of another class.
    bool (*SetObject)(void* value, const Ref<Object>& object) = nullptr;

    // Lists, maps and optionals.
    const ValueType* (*KeyType)() = nullptr;
    const ValueType* (*ElementType)() = nullptr;
    void (*Clear)(void* value) = nullptr;
    void (*Insert)(void* value, const void* key, void* element) = nullptr;
    void (*ForEach)(void* value, const std::function<void(Place key, Place element)>& visit) = nullptr;

    // A class with `static T FromJson(const Json&)` and `Json ToJson() const`, or with `ToString()`, of its own.
    void (*FromJson)(void* value, const Json& json) = nullptr;
    void (*ToJson)(const void* value, Json& json) = nullptr;
    std::string (*ToString)(const void* value) = nullptr;
};

template <class T>
const ValueType* ValueTypeOf();

template <class T>
Place PlaceOf(T& value) {
    return {const_cast<std::remove_const_t<T>*>(&value), ValueTypeOf<std::remove_const_t<T>>()};
}

namespace Detail {

template <class T>
struct Wrapped {};
template <class T>
struct Wrapped<Ref<T>> {
    using Pointee = T;
};
template <class T>
struct Wrapped<Weak<T>> {
    using Pointee = T;
};
template <class T>
struct Wrapped<std::optional<T>> {
    using Optional = T;
};

template <class T>
concept ObjectReference = requires { typename Wrapped<T>::Pointee; };

template <class T>
constexpr void AddNumberOperations(ValueType& type) {
    type.GetReal = [](const void* value) { return static_cast<double>(*static_cast<const T*>(value)); };
    if constexpr (std::is_floating_point_v<T>) {
        type.Kind = ValueKind::Real;
        type.SetReal = [](void* value, double number) { *static_cast<T*>(value) = static_cast<T>(number); };
    } else {
        using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::decay<T>>::type;
        type.Kind = std::is_enum_v<T>         ? ValueKind::Enum
                    : std::is_same_v<T, bool> ? ValueKind::Bool
                                              : ValueKind::Integer;
        type.GetInteger = [](const void* value) { return static_cast<int64_t>(*static_cast<const T*>(value)); };
        type.SetInteger = [](void* value, int64_t number) {
            const bool fits = static_cast<int64_t>(static_cast<Stored>(number)) == number;
            if (fits)
                *static_cast<T*>(value) = static_cast<T>(number);
            return fits;
        };
    }
}

template <class T, class Pointee = typename Wrapped<T>::Pointee>
constexpr void AddReferenceOperations(ValueType& type) {
    type.Kind = ValueKind::Reference;
    type.Pointee = TypeId::Of<Pointee>();
    type.GetObject = [](const void* value) {
        const T& reference = *static_cast<const T*>(value);
        return Ref<Object>(reference ? reference.Identity() : nullptr);
    };
    type.SetObject = [](void* value, const Ref<Object>& object) {
        const Ref<Pointee> cast = object.As<Pointee>();
        if (cast || !object)
            *static_cast<T*>(value) = cast;
        return cast || !object;
    };
}

template <class T, class Element, ValueKind Kind>
constexpr void AddContainerOperations(ValueType& type) {
    type.Kind = Kind;
    type.ElementType = &ValueTypeOf<Element>;
    if constexpr (Kind == ValueKind::Map)
        type.KeyType = &ValueTypeOf<typename T::key_type>;
    type.Clear = [](void* value) { *static_cast<T*>(value) = T(); };
    type.Insert = [](void* value, [[maybe_unused]] const void* key, void* element) {
        T& all = *static_cast<T*>(value);
        Element& added = *static_cast<Element*>(element);
        if constexpr (Kind == ValueKind::Map)
            all[*static_cast<const typename T::key_type*>(key)] = std::move(added);
        else if constexpr (Kind == ValueKind::Optional)
            all = std::move(added);
        else if constexpr (requires { all.push_back(std::move(added)); })
            all.push_back(std::move(added));
        else
            all.insert(std::move(added));
    };
    type.ForEach = [](void* value, const std::function<void(Place, Place)>& visit) {
        T& all = *static_cast<T*>(value);
        if constexpr (Kind == ValueKind::Map) {
            for (auto& [key, element] : all)
                visit(PlaceOf(key), PlaceOf(element));
        } else if constexpr (Kind == ValueKind::Optional) {
            if (all)
                visit({}, PlaceOf(*all));
        } else {
            for (const Element& element : all)
                visit({}, PlaceOf(element));
        }
    };
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{.Id = TypeId::Of<T>()};
    if constexpr (std::is_copy_assignable_v<T>) {
        type.Clone = [](const void* value) -> void* {
            if constexpr (std::is_default_constructible_v<T>) {
                if (!value)
                    return new T();
            }
            return value ? new T(*static_cast<const T*>(value)) : nullptr;
        };
        type.Delete = [](void* value) { delete static_cast<T*>(value); };
        type.Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (requires(const T& value) { std::string(value.ToString()); })
        type.ToString = [](const void* value) { return std::string(static_cast<const T*>(value)->ToString()); };

    if constexpr (requires { &T::FromJson; }) {
        type.FromJson = [](void* value, const Json& json) { *static_cast<T*>(value) = T::FromJson(json); };
        type.ToJson = [](const void* value, Json& json) { json = static_cast<const T*>(value)->ToJson(); };
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        AddNumberOperations<T>(type);
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.Kind = ValueKind::Text;
    } else if constexpr (ObjectReference<T>) {
        AddReferenceOperations<T>(type);
    } else if constexpr (requires { typename Wrapped<T>::Optional; }) {
        AddContainerOperations<T, typename T::value_type, ValueKind::Optional>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        AddContainerOperations<T, typename T::mapped_type, ValueKind::Map>(type);
    } else if constexpr (requires(T& all) { all.clear(), all.begin(); }) {
        AddContainerOperations<T, typename T::value_type, ValueKind::List>(type);
    }
    return type;
}

} // namespace Detail

template <class T>
const ValueType* ValueTypeOf() {
    static constexpr ValueType Type = Detail::MakeValueType<T>();
    return &Type;
}

/// A value of any copyable type, or nothing. Copies share the stored value.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : Any(std::string(text)) {}
    Any(std::string_view text) : Any(std::string(text)) {}
    template <class T>
        requires(!std::is_same_v<T, Any> && !std::is_same_v<T, Place> && !std::is_pointer_v<T> && !std::is_array_v<T>)
    Any(const T& value) : Any(PlaceOf(value)) {}
    template <class T>
    Any(T* object) : Any(Ref<T>(object)) {}
    /// A copy of what is in the place; an optional gives its content or nothing.
    explicit Any(Place place);
    /// The default value of a type.
    static Any Default(const ValueType* type);

    /// False for nothing and for an empty reference.
    bool HasValue() const;
    const ValueType* Type() const { return _type; }
    Place Contents() const { return {_value.get(), _type}; }

    /// The value if it is exactly a T or, for Ref<U> and Weak<U>, an object that is a U.
    template <class T>
    std::optional<T> As() const {
        if constexpr (Detail::ObjectReference<T>) {
            const auto object = AsObject().As<typename Detail::Wrapped<T>::Pointee>();
            return object ? std::optional<T>(object) : std::nullopt;
        } else {
            const bool matches = _type && _type->Id == TypeId::Of<T>();
            return matches ? std::optional<T>(*static_cast<const T*>(_value.get())) : std::nullopt;
        }
    }
    /// Empty unless the value is a reference to a live object.
    Ref<Object> AsObject() const;
    /// The value of a boolean, a number or an enumeration.
    std::optional<double> AsNumber() const;
    /// The standard text form: "True" and "False", shortest numbers, enumeration names; empty for nothing.
    std::string ToString() const;

    /// Stores the value, converting between numbers and between references. Throws when it does not fit.
    void StoreIn(Place place) const;

private:
    Any(const ValueType* type, const void* value);

    const ValueType* _type = nullptr;
    std::shared_ptr<void> _value;
};

} // namespace Engine
