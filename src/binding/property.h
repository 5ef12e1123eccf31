#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/data/json.h"
#include "runtime/objects/event.h"
#include "runtime/types/any.h"
#include "runtime/types/described.h"

namespace TansyBrook {

/// Reads a text as a boolean, a number, a date or a text of exactly that type; nothing when it is not one.
Any ParseValue(std::string_view text, const ValueType* type);

/// An observable value seen without its type, as bindings that show any value see it.
class PropertyBase : public virtual Object {
public:
    DESCRIBED_AS(PropertyBase);

    /// A reference comes as a Ref<Object>, and an optional as its content or nothing.
    virtual Any GetObjectValue() const = 0;
    /// Stores a value of exactly Type(); anything else, and any reference, stands for the default.
    virtual void SetObjectValue(const Any& value) = 0;
    /// The type of the value, with Ref<Object> standing for every reference; null for a constant that holds nothing.
    virtual const ValueType* Type() const = 0;

    std::string GetStringValue() const;
    // These two convert booleans, numbers and enumerations, parse a text, and throw for anything else.
    float GetFloatValue() const;
    bool GetBoolValue() const;
    /// Stores what the text stands for; when it cannot be read, or a subscriber refuses it, the default of the type.
    void SetStringValue(std::string_view text);

    /// Raised after the value has changed.
    Event<> OnChange;

protected:
    /// Marks a property as being set for as long as it lives. It reads as false when the property already was.
    class Changing {
    public:
        explicit Changing(PropertyBase& property)
            : _flag(property._changing), _wasChanging(std::exchange(_flag, true)) {}
        Changing(const Changing&) = delete;
        ~Changing() { _flag = _wasChanging; }

        explicit operator bool() const { return !_wasChanging; }

    private:
        bool& _flag;
        bool _wasChanging;
    };

private:
    bool _changing = false;
};

/// A value that announces its changes. Objects are held as `Property<Ref<Foo>>` or `Property<Weak<Foo>>`, where Foo may
/// be forward-declared.
template <class T>
class Property : public PropertyBase {
    static constexpr bool IsReference = Engine::Detail::ObjectReference<T>;

public:
    Property() = default;
    explicit Property(T value) : _value(std::move(value)) {}

    const T& GetValue() const { return _value; }
    /// Stores and announces a value that differs. A write that arrives while the property is announcing is dropped.
    virtual void SetValue(T value) {
        if (const Changing changing(*this); changing && IsValueDifferent(value)) {
            _value = std::move(value);
            OnChange.Raise();
        }
    }

    Any GetObjectValue() const final {
        if constexpr (IsReference)
            return Ref<Object>(_value ? _value.Identity() : nullptr);
        else
            return Any(PlaceOf(_value));
    }
    void SetObjectValue([[maybe_unused]] const Any& value) final {
        if constexpr (IsReference)
            SetValue(T());
        else
            SetValue(value.As<T>().value_or(T()));
    }
    const ValueType* Type() const final { return ValueTypeOf<std::conditional_t<IsReference, Ref<Object>, T>>(); }

protected:
    /// NaN counts as equal to itself, and values of a type that has no == always differ.
    virtual bool IsValueDifferent([[maybe_unused]] const T& value) const {
        if constexpr (std::is_floating_point_v<T>)
            return _value != value && (_value == _value || value == value);
        else if constexpr (requires { _value == value; })
            return !(_value == value);
        else
            return true;
    }

private:
    T _value{};
};

extern template class Property<bool>;
extern template class Property<int>;
extern template class Property<float>;
extern template class Property<double>;
extern template class Property<std::string>;

/// One of the values that a collection publishes about itself. Writes from outside are ignored.
template <class T>
class ReadonlyProperty final : public Property<T> {
public:
    using Property<T>::Property;

    void SetValue(T) override {}

private:
    friend class CollectionBase;

    void InternalSetValue(T value) { Property<T>::SetValue(std::move(value)); }
};

/// A constant: the value that a plain member had when a path was looked up.
class ObjectProperty final : public PropertyBase {
public:
    explicit ObjectProperty(Any value) : _value(std::move(value)) {}

    Any GetObjectValue() const override { return _value; }
    void SetObjectValue(const Any&) override {}
    const ValueType* Type() const override { return _value.Type(); }

private:
    Any _value;
};

/// Follows a property that holds another kind of reference, such as a Weak for a Ref or a derived class for its base.
template <class T>
class ReferenceView final : public Property<T> {
public:
    explicit ReferenceView(Ref<PropertyBase> source) : _source(std::move(source)) {
        _source->OnChange.Subscribe(this, &ReferenceView::Follow);
        Follow();
    }

private:
    void Follow() { Property<T>::SetValue(_source->GetObjectValue().template As<T>().value_or(T())); }

    Ref<PropertyBase> _source;
};

/// The property as one of type T: itself, a copy of a constant that is a T, or a view of a reference that can be one.
/// None for any other type; numbers are not converted.
template <class T>
Ref<Property<T>> AsProperty(const Ref<PropertyBase>& property) {
    if (!property || property.Is<Property<T>>())
        return property.As<Property<T>>();
    const Any value = property->GetObjectValue();
    const std::optional<T> typed = value.As<T>();
    if (property.Is<ObjectProperty>())
        return typed ? New<Property<T>>(*typed) : nullptr;
    if constexpr (Engine::Detail::ObjectReference<T>) {
        if (property->Type()->Kind == ValueKind::Reference && (typed || !value.HasValue()))
            return New<ReferenceView<T>>(property);
    }
    return nullptr;
}

} // namespace TansyBrook
