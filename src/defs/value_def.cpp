/*
 * Reads, writes and prints the tunable values of definitions. Bare JSON becomes a constant kept
 * inside the ValueDef, while an object becomes a separate source that is asked at each read. Lists
 * are the exception and are read and written in the object form only. The template bodies are in
 * this file, so the instantiations at its end are what other code links to, and a new value type
 * needs its own there.
 */
#include "defs/value_def.h"

#include <fmt/format.h>

#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {
namespace {

using Texts = std::vector<std::string>;

} // namespace

/// The long way to write a constant.
template <class T>
struct ConstantDef : ValueSource<T> {
    T Get() const override { return Value; }

    T Value{};
};

// The member's JSON name is a parameter because a list is written under "Values" and the other
// types under "Value".
#define DESCRIBE_VALUE_FAMILY(Family, Type, ConstantMember)                                                            \
    using Constant##Family = ConstantDef<Type>;                                                                        \
    DESCRIBE(ValueSource<Type>) {                                                                                      \
        type.Info.Name = #Family;                                                                                      \
    }                                                                                                                  \
    DESCRIBE(Constant##Family, ValueSource<Type>) {                                                                    \
        FIELD_AS(ConstantMember, Value);                                                                               \
        RANK(-1);                                                                                                      \
    }

DESCRIBE_VALUE_FAMILY(IntDef, int, "Value")
DESCRIBE_VALUE_FAMILY(FloatDef, float, "Value")
DESCRIBE_VALUE_FAMILY(BoolDef, bool, "Value")
DESCRIBE_VALUE_FAMILY(StringDef, std::string, "Value")
DESCRIBE_VALUE_FAMILY(StringArrayDef, Texts, "Values")

template <class T>
std::string ValueDef<T>::ToString() const {
    const Registry& registry = Registry::Get();
    // A constant held directly has no source object to name, so it borrows the name of the
    // matching ConstantDef: an IntDef of 7 prints as "[ConstantIntDef, 7]".
    const TypeInfo& kind = _source ? registry.TypeOf(*_source) : registry.Type(TypeId::Of<ConstantDef<T>>());
    return fmt::format("[{}, {}]", kind.Name, Engine::ToJson(Get()).Dump());
}

template <class T>
ValueDef<T> ValueDef<T>::FromJson(const Json& json) {
    try {
        // For a list this holds whatever the JSON is, so a bare array is also read as a source and
        // never as a constant.
        if (json.IsObject() || std::is_same_v<T, Texts>)
            return Engine::FromJson<Ref<ValueSource<T>>>(json, {.IgnoreCase = true});
        return Engine::FromJson<T>(json);
    } catch (const SerializationError& error) {
        // As a plain error it is given the path of the member that is being read.
        throw JsonError(error.what());
    }
}

template <class T>
Json ValueDef<T>::ToJson() const {
    // A value that was never set comes this way too, with an empty _source.
    if (!_constant)
        return Engine::ToJson(_source);
    // A list constant is wrapped in the object form because FromJson would not take a bare array
    // back as a constant.
    if constexpr (std::is_same_v<T, Texts>)
        return Json::Object({{"$Type", "ConstantStringArrayDef"}, {"Values", Engine::ToJson(*_constant)}});
    else
        return *_constant;
}

template class ValueDef<int>;
template class ValueDef<float>;
template class ValueDef<bool>;
template class ValueDef<std::string>;
template class ValueDef<Texts>;

} // namespace TansyBrook
